#include <cstdio>

int main() {
    std::puts("choproad");
    return 0;
}
