/*
 * Passes the command line to RunNativeGame and returns its result as the exit code.
 */
#include "app/NativeLoop.h"

int main(int argc, char** argv) {
  return tenfold::RunNativeGame(argc, argv);
}
