#pragma once
// The test that cupboards, switches and state changers make before handling a tap: a disabled
// component, a drag under way, or a touch that is over the UI (or a selected UI element) means the
// tap is not theirs, and they do nothing at all, not even a sound.
namespace platform {
class Behaviour;
}

namespace tap_guard {
bool allows(const platform::Behaviour& component);
}
