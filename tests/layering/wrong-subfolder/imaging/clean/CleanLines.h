// A mode the folder above it would make its page with.
int CleanPage();
