/*
 * Holds the slot ids that the native interstitial and express feed loads read each time.
 */
#include "ads/AdSettings.h"

namespace wl {

std::string AdSettings::nativeIntersititialID = kNativeIntersititialID;
std::string AdSettings::expressFeedID = kExpressFeedID;

void AdSettings::ResetToDefaults() {
    nativeIntersititialID = kNativeIntersititialID;
    expressFeedID = kExpressFeedID;
}

}  // namespace wl
