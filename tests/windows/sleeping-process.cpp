// A process that only waits (up to the seconds given, 120 by default), for
// the installer test:
//   sleeping-process SECONDS          one of many processes, so that the list
//                                     of running processes outgrows its first
//                                     room;
//   sleeping-process SECONDS hidden   a stand-in for a program of another
//                                     user: its token's permissions are
//                                     emptied, so that no other process can
//                                     read whose it is, as an administrator's
//                                     installer cannot read the token of a
//                                     process in another user's session.
// Exits with 3 if its own token can still be read after that (the stand-in
// would not be one).
#include <windows.h>

#include <cstdlib>
#include <cstring>

namespace {

bool hideOwner() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), WRITE_DAC, &token))
        return false;
    SECURITY_DESCRIPTOR descriptor;
    ACL emptyAcl;
    const bool set = InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) &&
                     InitializeAcl(&emptyAcl, sizeof emptyAcl, ACL_REVISION) &&
                     SetSecurityDescriptorDacl(&descriptor, TRUE, &emptyAcl, FALSE) &&
                     SetKernelObjectSecurity(token, DACL_SECURITY_INFORMATION, &descriptor);
    CloseHandle(token);
    return set;
}

bool ownTokenReadable() {
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token))
        return false;
    CloseHandle(token);
    return true;
}

} // namespace

int main(int argc, char **argv) {
    const long seconds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 120;
    if (argc > 2 && std::strcmp(argv[2], "hidden") == 0) {
        if (!hideOwner())
            return 2;
        if (ownTokenReadable())
            return 3;
    }
    Sleep(static_cast<DWORD>(seconds > 0 && seconds <= 600 ? seconds : 120) * 1000);
    return 0;
}
