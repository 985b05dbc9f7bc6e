/*
 * Keeps the last error per thread; a thread that has set none reads None.
 */
#include "Fundal/Error.h"

namespace Fundal::Error {
namespace {

thread_local ErrorCode lastError;

}  // namespace

void SetLastError(ErrorCode error)
{
    lastError = error;
}

ErrorCode GetLastError()
{
    return lastError;
}

}  // namespace Fundal::Error
