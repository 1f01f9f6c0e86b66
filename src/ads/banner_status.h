#pragma once
// The state the game last asked of a banner; it is applied again whenever the banner loads.
enum class BannerStatus { Show = 0, Hide = 1 };
