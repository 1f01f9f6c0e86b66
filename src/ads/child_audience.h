#pragma once
// The audience every ad initialisation and request declares: the players are young children, so
// ads are child-directed, under the age of consent and rated for a general audience; until a
// grown-up has said yes ("ConsentSet" reads 1) they are also non-personalised.
#include "platform/ads/ad_request.h"
#include "platform/world.h"

platform::ads::Audience ChildAudience(platform::World& world);
