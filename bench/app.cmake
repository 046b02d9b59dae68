# Window benchmarks, built once the main window is available as a library target.
