/*
 * Turns a project asset path into the extensionless path by which resources are loaded.
 */
#include "foundation/resources/RefUtils.h"

#include <algorithm>
#include <cctype>

namespace Zelk {

std::string RefUtils::ConvertAssetPathToResPath(std::string_view path, std::string_view prev)
{
    const auto lower = [](unsigned char byte) { return std::tolower(byte); };
    // Only the path is lowered for the comparison, so `BundleRoot` must itself be in lower case.
    const auto root = std::ranges::search(path, ResourceManager::BundleRoot, {}, lower);
    if (root.empty())
        return std::string(prev);

    const std::string rest = std::string(path.begin(), root.begin()).append(root.end(), path.end());
    // Only the last extension goes: "Items/Rod.v2.asset" gives "Items/Rod.v2".
    const std::size_t dot = rest.rfind('.');
    return dot == std::string::npos ? std::string(prev) : rest.substr(0, dot);
}

} // namespace Zelk
