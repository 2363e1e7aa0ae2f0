#pragma once

#include <qpdf/QPDFObjectHandle.hh>

namespace maquetra {

// Whether a colour space is one of RGB's: DeviceRGB, CalRGB or a three-channel ICC profile.
bool is_rgb_space(QPDFObjectHandle space);

// The key of a dictionary or stream's dictionary; null when `object` is neither.
QPDFObjectHandle dictionary_key(QPDFObjectHandle object, const std::string& key);

}  // namespace maquetra
