/*
 * Hands a suspended routine to its owning component, which must be set before the first wait.
 */
#include "engine/routine.h"

#include "engine/component.h"

namespace vendaro {

void Wait::await_suspend(Routine::Handle routine) const
{
    routine.promise().owner->after(seconds, routine);
}

void EndOfFrame::await_suspend(Routine::Handle routine) const
{
    routine.promise().owner->atEndOfFrame(routine);
}

} // namespace vendaro
