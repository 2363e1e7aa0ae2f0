/*
 * Answers questions about PDF objects whose shape is not known beforehand, giving false or null
 * for a kind that does not fit.
 */
#include "exports/qpdf/pdf_colour_spaces.h"

namespace maquetra {

bool is_rgb_space(QPDFObjectHandle space) {
  if (space.isName()) return space.getName() == "/DeviceRGB" || space.getName() == "/CalRGB";
  if (!space.isArray() || space.getArrayNItems() < 1) return false;
  QPDFObjectHandle family = space.getArrayItem(0);
  if (family.isNameAndEquals("/CalRGB")) return true;
  // An ICC space is an array of the family name and the profile stream, whose /N counts the
  // channels: 3 is taken as RGB, while 1 or 4 is not.
  if (family.isNameAndEquals("/ICCBased") && space.getArrayNItems() == 2) {
    QPDFObjectHandle channels = dictionary_key(space.getArrayItem(1), "/N");
    return channels.isInteger() && channels.getIntValue() == 3;
  }
  return false;
}

QPDFObjectHandle dictionary_key(QPDFObjectHandle object, const std::string& key) {
  if (object.isStream()) return object.getDict().getKey(key);
  if (object.isDictionary()) return object.getKey(key);
  return QPDFObjectHandle::newNull();
}

}  // namespace maquetra
