// A stand-in for an installed version's uninstaller that could not remove
// every file: an NSIS uninstaller then keeps its files and entry and exits
// with 2. The installer test puts it in an installation's place.
int main() {
    return 2;
}
