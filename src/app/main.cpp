#include <cstdio>

int main() {
  std::puts("playhouse: engine under construction");
  return 2;
}
