/*
 * Holds one process-wide hook: setBeforeWriteHook swaps it in, and runBeforeWriteHook calls it
 * with the path only when one is set.
 */
#include "codec/WriteHook.h"

namespace chipshift {
namespace {
// A function-local static, built on first use whatever the order in which other statics are
// initialized.
BeforeWriteHook& hook() {
    static BeforeWriteHook h;
    return h;
}
}  // namespace

BeforeWriteHook setBeforeWriteHook(BeforeWriteHook h) {
    BeforeWriteHook old = std::move(hook());
    hook() = std::move(h);
    return old;
}

void runBeforeWriteHook(const std::string& path) {
    if (hook()) hook()(path);
}

}  // namespace chipshift
