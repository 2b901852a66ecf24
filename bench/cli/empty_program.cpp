// Starts and ends: what any C++ program pays before its own work.
#include <iostream>

int main() {
    std::cout.flush();
    return 0;
}
