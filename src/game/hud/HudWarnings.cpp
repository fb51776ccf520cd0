/*
 * Keeps the previous call's values and reports a warning only when a value passes its limit
 * between the previous call and this one.
 */
#include "game/hud/HudWarnings.h"

namespace kestrany {

std::vector<TMessage> THudWarnings::Check(const TWarningValues& now) {
    // With no earlier call, before equals now, so no value can cross.
    const TWarningValues before = Previous.value_or(now);
    Previous = now;
    std::vector<TMessage> fired;
    if (now.Damage >= DamageLimit && before.Damage < DamageLimit) {
        fired.push_back(msCarDamaged);
    }
    if (now.CargoDamage >= CargoDamageLimit && before.CargoDamage < CargoDamageLimit &&
        now.Load >= 1) {
        fired.push_back(msCargoWarning);
    }
    if (now.Fuel <= FuelLimit && before.Fuel > FuelLimit) {
        fired.push_back(msFuelLow);
    }
    return fired;
}

} // namespace kestrany
