#pragma once
// AdHandle: the owner of one network ad object (a banner, an interstitial, ...) held by a
// component. A copied component (a template's instance) starts without an ad of its own.
#include <memory>

namespace platform::ads {

template <class T>
class AdHandle {
 public:
  AdHandle() = default;
  AdHandle(const AdHandle&) {}
  AdHandle& operator=(const AdHandle&) = delete;

  void reset(std::shared_ptr<T> ad = nullptr) { ad_ = std::move(ad); }
  T* get() const { return ad_.get(); }
  // Another owner of the ad, to keep it alive past a reset (an ad on screen that was replaced).
  std::shared_ptr<T> share() const { return ad_; }
  T* operator->() const { return ad_.get(); }
  explicit operator bool() const { return bool(ad_); }

 private:
  std::shared_ptr<T> ad_;
};

}  // namespace platform::ads
