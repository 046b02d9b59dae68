// A fixture for the layering test: export/ draws and writes pages but asks nothing; a print dialog
// belongs to ui/.
#include <QPrintDialog>
