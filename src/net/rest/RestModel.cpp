/*
 * Looks up the device facts that are known only at run time: the system language as a two-letter
 * code, and whether this is a tablet.
 */
#include "net/rest/RestModel.h"

#include "framework/core/application/CvAppInfo.h"
#include "framework/core/extensions/LanguageExtensions.h"
#include "platform/device/SystemInfo.h"

namespace CvAppInfo = CV::Framework::Core::ApplicationInfo::CvAppInfo;
using CV::Framework::Core::Extensions::ToTwoLetterCode;

namespace CV::Framework::HttpClient::Rest {

std::string RestModel::Language() { return ToTwoLetterCode(SystemInfo::Language()); }

bool RestModel::IsTabletStatic() { return CvAppInfo::IsTablet(); }

}  // namespace CV::Framework::HttpClient::Rest
