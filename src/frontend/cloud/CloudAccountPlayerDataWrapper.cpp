/*
 * Passes each call straight on to engine::Preferences, so that the cloud account reaches its
 * stored values through one place and keeps no state of its own.
 */
#include "frontend/cloud/CloudAccountPlayerDataWrapper.h"

#include "engine/core/Preferences.h"

namespace Zelk {

bool CloudAccountPlayerDataWrapper::HasKey(std::string_view key)
{
    return engine::Preferences::HasKey(key);
}

std::string CloudAccountPlayerDataWrapper::GetString(std::string_view key)
{
    return engine::Preferences::GetString(key);
}

void CloudAccountPlayerDataWrapper::SetString(std::string_view key, std::string_view value)
{
    engine::Preferences::SetString(key, value);
}

int CloudAccountPlayerDataWrapper::GetInt(std::string_view key)
{
    return engine::Preferences::GetInt(key);
}

// Does not save by itself: the caller follows it with Save, as CloudAccountConfig's setters do.
void CloudAccountPlayerDataWrapper::SetInt(std::string_view key, int value)
{
    engine::Preferences::SetInt(key, value);
}

void CloudAccountPlayerDataWrapper::Save()
{
    engine::Preferences::Save();
}

} // namespace Zelk
