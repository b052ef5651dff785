#pragma once

namespace vendaro::bench {

/// The processor time that all threads of this process have used.
double processorSeconds();

/// A clock that stands still while the calling thread is ready to run but other programs have the
/// processor. It goes on while the thread works, and while it waits for a disk or a lock.
double ownSeconds();

double residentMebibytes();

/// The part of the resident memory that no file backs: the heaps, stacks and the renderer's
/// buffers.
double anonymousMebibytes();

} // namespace vendaro::bench
