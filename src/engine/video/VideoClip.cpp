/*
 * Keeps a file's name and undecoded bytes for later playing.
 */
#include "engine/video/VideoClip.h"

#include "engine/assets/AssetFile.h"

namespace engine {

VideoClip::VideoClip(const AssetFile& file) : _fileName(file.fileName), _bytes(file.bytes) {}

} // namespace engine
