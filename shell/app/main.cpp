// Program entry of Quarrystep.
#include <cstdio>

int main() {
  std::fprintf(stderr, "Quarrystep: the game window is not built yet.\n");
  return 1;
}
