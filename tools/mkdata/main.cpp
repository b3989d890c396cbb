// The data builder (being written): prints its usage and fails.
#include <cstdio>
int main() {
  std::fprintf(stderr, "mkdata: not yet able to build the record files\n");
  return 2;
}
