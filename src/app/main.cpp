/*
 * Passes the arguments to run_entry; its result becomes the exit status.
 */
#include "app/entry.h"

int main(int argc, char** argv) { return maquetra::run_entry(argc, argv); }
