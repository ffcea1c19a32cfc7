#pragma once
// Makes one system call fail in this process with a chosen errno, without
// running it, as a kernel that lacks the call or a container that filters
// it would: a seccomp-bpf filter, installed for good on every thread of the
// calling process and inherited by its children. It can never be taken
// back, so install it only in a child the test starts for it
// (testing::runContained).

namespace tidewell::testing {

// True when the filter is in place: from now on the system call `number`
// (SYS_openat2, say) of this process's own architecture answers -1 with
// errno `error`, and every other call runs as before. False, with nothing
// changed, when this architecture is unknown here or the kernel refuses
// the filter.
bool failSystemCall(long number, int error);

}  // namespace tidewell::testing
