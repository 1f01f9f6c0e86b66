/*
 * Runs the single full-screen slot by polling the clock. present() fills the slot and notes the
 * start time, update() and closePressed() compare the elapsed time with the unit's behaviour, and
 * both finish through end(). Whether the slot is busy rests on the ad reference alone.
 */
#include "platform/ads/internal/full_screen_presenter.h"

#include <algorithm>

namespace platform::ads {

bool FullScreenPresenter::showing() const {
  return bool(ad_);
}

void FullScreenPresenter::present(Object& ad, Presentation presentation) {
  ad_ = Ref<Object>(ad);
  current_ = std::move(presentation);
  startedAt_ = time_.unscaledTime;
}

double FullScreenPresenter::elapsed() const {
  // The tiny addition makes a frame that lands a rounding error short of a limit count as reaching
  // it.
  return time_.unscaledTime - startedAt_ + 1e-9;
}

void FullScreenPresenter::update() {
  if (!ad_) return;
  const UnitBehaviour& b = current_.behaviour;
  if (b.outcome == PlayerOutcome::Complete) {
    if (elapsed() >= b.length) end(PlayerOutcome::Complete);
  } else if (elapsed() >= std::min(b.closeButtonAfter, b.length)) {
    end(b.outcome);
  }
}

void FullScreenPresenter::closePressed() {
  if (!ad_ || elapsed() < std::min(current_.behaviour.closeButtonAfter, current_.behaviour.length)) return;
  end(elapsed() >= current_.behaviour.length ? PlayerOutcome::Complete : PlayerOutcome::CloseEarly);
}

void FullScreenPresenter::clicked() {
  if (ad_ && current_.clicked) current_.clicked();
}

void FullScreenPresenter::end(PlayerOutcome outcome) {
  ad_.reset();
  // The slot is emptied before the callback runs, so ended may present another ad without it being
  // wiped.
  auto ended = std::move(current_.ended);
  current_ = {};
  if (ended) ended(outcome);
}

std::optional<FullScreenPresenter::View> FullScreenPresenter::view() const {
  if (!ad_) return std::nullopt;
  const UnitBehaviour& b = current_.behaviour;
  return View{current_.unit, std::max(0.0, b.length - elapsed()),
              elapsed() >= std::min(b.closeButtonAfter, b.length)};
}

}  // namespace platform::ads
