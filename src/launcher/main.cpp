// Program entry (being built up: the game driver and the launcher replace this).
#include <cstdio>

int main() {
    std::puts("Kestrany " KESTRANY_VERSION);
    return 0;
}
