/*
 * Finds the media type of a file by the extensions in its name. One dictionary, created at the
 * first call, serves the free function. Its first lookup fills the map from the constant table, by
 * way of PopulateMappings and AddMapping, and adds a fallback entry; from then on the map is only
 * read, so concurrent lookups need no lock. Keys are stored in lower case and names are lowered
 * before the search, and the two must stay in step.
 */
#include "net/rest/MimeMapping.h"

#include <stdexcept>

#include "platform/text/Strings.h"

namespace CV::Framework::HttpClient::Utils {
namespace {

// Key of the fallback entry, which shares the map with the real extensions. A name that ends in
// ".*" matches it directly and gets the same type.
constexpr auto Wildcard = ".*";

struct MediaType {
  std::string_view Name;
  // Extensions with their leading dots, separated by one space, since PopulateMappings splits at
  // spaces. An extension may hold a second dot, as ".dll.config" does.
  std::string_view Extensions;
};

// The order of the rows does not matter to a lookup, but an extension may stand only once in the
// whole table, whatever its case: a repeat makes AddMapping throw out of the first lookup. A list
// that runs over several literals is joined into one string, so each piece but the last ends in a
// space; without the one after ".java", the next extension would fuse with it into ".java.jpb".
constexpr MediaType ClassicTypes[]{
    {"text/h323", ".323"},
    {"application/octet-stream",
     ".aaf .aca .afm .asd .asi .bin .cab .chm .csv .cur .deploy .dsp .dwp .emz .eot .fla .hhk .hhp .inf .ipa .java "
     ".jpb .lpk .lzh .mdp .mix .msi .mso .ocx .pcx .pcz .pfb .pfm .prm .prx .psd .psm .psp .qxd .rar .sea .smi .snp "
     ".thn .toc .ttf .u32 .xsn .xtp .dat"},
    {"application/atom+xml", ".atom"},
    {"application/directx", ".x"},
    {"application/envoy", ".evy"},
    {"application/epub+zip", ".epub"},
    {"application/fractals", ".fif"},
    {"application/futuresplash", ".spl"},
    {"application/hta", ".hta"},
    {"application/internet-property-stream", ".acx"},
    {"application/java-archive", ".jar"},
    {"application/liquidmotion", ".jck .jcz"},
    {"application/mac-binhex40", ".hqx"},
    {"application/msaccess", ".accdb .accde .accdt"},
    {"application/msword", ".doc .dot"},
    {"application/oda", ".oda"},
    {"application/oleobject", ".ods"},
    {"application/olescript", ".axs"},
    {"application/onenote", ".one .onepkg .onetmp .onetoc .onetoc2"},
    {"application/pdf", ".pdf"},
    {"application/pics-rules", ".prf"},
    {"application/pkcs10", ".p10"},
    {"application/pkcs7-mime", ".p7c .p7m"},
    {"application/pkcs7-signature", ".p7s"},
    {"application/pkix-crl", ".crl"},
    {"application/postscript", ".ai .eps .ps"},
    {"application/rtf", ".rtf"},
    {"application/set-payment-initiation", ".setpay"},
    {"application/set-registration-initiation", ".setreg"},
    {"application/streamingmedia", ".ssm"},
    {"application/vnd.android.package-archive", ".apk"},
    {"application/vnd.fdf", ".fdf"},
    {"application/vnd.ms-excel", ".xla .xlc .xlm .xls .xlt .xlw"},
    {"application/vnd.ms-excel.addin.macroEnabled.12", ".xlam"},
    {"application/vnd.ms-excel.sheet.binary.macroEnabled.12", ".xlsb"},
    {"application/vnd.ms-excel.sheet.macroEnabled.12", ".xlsm"},
    {"application/vnd.ms-excel.template.macroEnabled.12", ".xltm"},
    {"application/vnd.ms-office.calx", ".calx"},
    {"application/vnd.ms-officetheme", ".thmx"},
    {"application/vnd.ms-pki.certstore", ".sst"},
    {"application/vnd.ms-pki.pko", ".pko"},
    {"application/vnd.ms-pki.seccat", ".cat"},
    {"application/vnd.ms-pki.stl", ".stl"},
    {"application/vnd.ms-powerpoint", ".pot .pps .ppt"},
    {"application/vnd.ms-powerpoint.addin.macroEnabled.12", ".ppam"},
    {"application/vnd.ms-powerpoint.presentation.macroEnabled.12", ".pptm"},
    {"application/vnd.ms-powerpoint.slide.macroEnabled.12", ".sldm"},
    {"application/vnd.ms-powerpoint.slideshow.macroEnabled.12", ".ppsm"},
    {"application/vnd.ms-powerpoint.template.macroEnabled.12", ".potm"},
    {"application/vnd.ms-project", ".mpp"},
    {"application/vnd.ms-visio.viewer", ".vdx"},
    {"application/vnd.ms-word.document.macroEnabled.12", ".docm"},
    {"application/vnd.ms-word.template.macroEnabled.12", ".dotm"},
    {"application/vnd.ms-works", ".wcm .wdb .wks .wps"},
    {"application/vnd.ms-xpsdocument", ".xps"},
    {"application/vnd.oasis.opendocument.presentation", ".odp"},
    {"application/vnd.oasis.opendocument.text", ".odt"},
    {"application/vnd.openxmlformats-officedocument.presentationml.presentation", ".pptx"},
    {"application/vnd.openxmlformats-officedocument.presentationml.slide", ".sldx"},
    {"application/vnd.openxmlformats-officedocument.presentationml.slideshow", ".ppsx"},
    {"application/vnd.openxmlformats-officedocument.presentationml.template", ".potx"},
    {"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet", ".xlsx"},
    {"application/vnd.openxmlformats-officedocument.spreadsheetml.template", ".xltx"},
    {"application/vnd.openxmlformats-officedocument.wordprocessingml.document", ".docx"},
    {"application/vnd.openxmlformats-officedocument.wordprocessingml.template", ".dotx"},
    {"application/vnd.rn-realmedia", ".rm"},
    {"application/vnd.visio", ".vsd .vss .vst .vsw .vsx .vtx"},
    {"application/vnd.wap.wmlc", ".wmlc"},
    {"application/vnd.wap.wmlscriptc", ".wmlsc"},
    {"application/winhlp", ".hlp"},
    {"application/x-7z-compressed", ".7z"},
    {"application/x-bcpio", ".bcpio"},
    {"application/x-bzip2", ".bz2"},
    {"application/x-cdf", ".cdf"},
    {"application/x-compress", ".z"},
    {"application/x-compressed", ".tgz"},
    {"application/x-cpio", ".cpio"},
    {"application/x-csh", ".csh"},
    {"application/x-director", ".dcr .dir .dxr"},
    {"application/x-dvi", ".dvi"},
    {"application/x-gtar", ".gtar"},
    {"application/x-gzip", ".gz"},
    {"application/x-hdf", ".hdf"},
    {"application/x-internet-signup", ".ins .isp"},
    {"application/x-iphone", ".iii"},
    {"application/x-java-applet", ".class"},
    {"application/x-javascript", ".js"},
    {"application/x-latex", ".latex"},
    {"application/x-miva-compiled", ".mvc"},
    {"application/x-msaccess", ".mdb"},
    {"application/x-mscardfile", ".crd"},
    {"application/x-msclip", ".clp"},
    {"application/x-msdownload", ".dll .exe"},
    {"application/x-msmediaview", ".m13 .m14 .mvb"},
    {"application/x-msmetafile", ".wmf"},
    {"application/x-msmoney", ".mny"},
    {"application/x-mspublisher", ".pub"},
    {"application/x-msschedule", ".scd"},
    {"application/x-msterminal", ".trm"},
    {"application/x-mswrite", ".wri"},
    {"application/x-netcdf", ".nc"},
    {"application/x-oleobject", ".hhc"},
    {"application/x-perfmon", ".pma .pmc .pml .pmr .pmw"},
    {"application/x-pkcs12", ".p12 .pfx"},
    {"application/x-pkcs7-certificates", ".p7b .spc"},
    {"application/x-pkcs7-certreqresp", ".p7r"},
    {"application/x-quicktimeplayer", ".qtl"},
    {"application/x-sh", ".sh"},
    {"application/x-shar", ".shar"},
    {"application/x-shockwave-flash", ".swf"},
    {"application/x-smaf", ".mmf"},
    {"application/x-stuffit", ".sit"},
    {"application/x-sv4cpio", ".sv4cpio"},
    {"application/x-sv4crc", ".sv4crc"},
    {"application/x-tar", ".tar"},
    {"application/x-tcl", ".tcl"},
    {"application/x-tex", ".tex"},
    {"application/x-texinfo", ".texi .texinfo"},
    {"application/x-troff", ".roff .t .tr"},
    {"application/x-troff-man", ".man"},
    {"application/x-troff-me", ".me"},
    {"application/x-troff-ms", ".ms"},
    {"application/x-ustar", ".ustar"},
    {"application/x-wais-source", ".src"},
    {"application/x-x509-ca-cert", ".cer .crt .der"},
    {"application/x-xz", ".xz"},
    {"application/xhtml+xml", ".xht .xhtml"},
    {"audio/aac", ".aac"},
    {"audio/aiff", ".aifc .aiff"},
    {"audio/basic", ".au .snd"},
    {"audio/flac", ".flac"},
    {"audio/mid", ".mid .midi .rmi"},
    {"audio/mpeg", ".mp3"},
    {"audio/ogg", ".oga .ogg .opus"},
    {"audio/wav", ".wav"},
    {"audio/x-aiff", ".aif"},
    {"audio/x-mpegurl", ".m3u"},
    {"audio/x-ms-wax", ".wax"},
    {"audio/x-ms-wma", ".wma"},
    {"audio/x-pn-realaudio", ".ra .ram"},
    {"audio/x-smd", ".smd .smx .smz"},
    {"drawing/x-dwf", ".dwf"},
    {"font/otf", ".otf"},
    {"font/woff", ".woff"},
    {"image/bmp", ".bmp .dib"},
    {"image/cis-cod", ".cod"},
    {"image/gif", ".gif"},
    {"image/ief", ".ief"},
    {"image/jpeg", ".jpe .jpeg .jpg"},
    {"image/pjpeg", ".jfif"},
    {"image/png", ".png"},
    {"image/tiff", ".tif .tiff"},
    {"image/vnd.rn-realflash", ".rf"},
    {"image/vnd.wap.wbmp", ".wbmp"},
    {"image/webp", ".webp"},
    {"image/x-cmu-raster", ".ras"},
    {"image/x-cmx", ".cmx"},
    {"image/x-icon", ".ico"},
    {"image/x-jg", ".art"},
    {"image/x-portable-anymap", ".pnm"},
    {"image/x-portable-bitmap", ".pbm"},
    {"image/x-portable-graymap", ".pgm"},
    {"image/x-portable-pixmap", ".ppm"},
    {"image/x-rgb", ".rgb"},
    {"image/x-xbitmap", ".xbm"},
    {"image/x-xpixmap", ".xpm"},
    {"image/x-xwindowdump", ".xwd"},
    {"message/rfc822", ".eml .mht .mhtml .nws"},
    {"text/calendar", ".ics"},
    {"text/css", ".css"},
    {"text/dlm", ".dlm"},
    {"text/html", ".htm .html"},
    {"text/iuls", ".uls"},
    {"text/markdown", ".md"},
    {"text/plain", ".asm .bas .c .cnf .cpp .h .log .map .txt .vcs"},
    {"text/richtext", ".rtx"},
    {"text/scriptlet", ".sct"},
    {"text/sgml", ".sgml"},
    {"text/tab-separated-values", ".tsv"},
    {"text/vbscript", ".vbs"},
    {"text/vnd.wap.wml", ".wml"},
    {"text/vnd.wap.wmlscript", ".wmls"},
    {"text/webviewhtml", ".htt"},
    {"text/x-component", ".htc"},
    {"text/x-hdml", ".hdml"},
    {"text/x-setext", ".etx"},
    {"text/x-vcard", ".vcf"},
    {"text/xml", ".disco .dll.config .dtd .exe.config .vml .wsdl .xml .xsd .xsf .xsl .xslt"},
    {"video/mpeg", ".m1v .mp2 .mpa .mpe .mpeg .mpg .mpv2"},
    {"video/quicktime", ".mov .qt"},
    {"video/webm", ".webm"},
    {"video/x-flv", ".flv"},
    {"video/x-ivf", ".IVF"},
    {"video/x-la-asf", ".lsf .lsx"},
    {"video/x-ms-asf", ".asf .asr .asx .nsc"},
    {"video/x-ms-wmv", ".wmv"},
    {"video/x-msvideo", ".avi"},
    {"video/x-sgi-movie", ".movie"},
    {"x-world/x-vrml", ".flr .wrl .wrz .xaf"},
    {"application/x-zip-compressed", ".zip"},
};

}  // namespace

std::string MimeMapping::GetMimeMapping(std::string_view fileName) {
  // Constructed once even when several threads arrive together, as the language guarantees for a
  // local static. Filling it is left to its own first lookup.
  static MimeMappingDictionaryClassic mappingDictionary;
  return mappingDictionary.GetMimeMapping(fileName);
}

// Tries the longest extension first and shortens it dot by dot. "Web.DLL.config" is lowered and
// matches ".dll.config" as text/xml, while "backup.tar.gz" fails on ".tar.gz" and then matches
// ".gz" as application/x-gzip. The result is a copy, so the caller holds no reference into the
// map.
std::string MimeMappingDictionaryBase::GetMimeMapping(std::string_view fileName) {
  // The filling waits until here because a base constructor cannot reach an override of
  // PopulateMappings. Other threads block until it is done. If it throws, the exception goes to
  // the caller and the flag stays unset, so the next lookup runs it again. An override must not
  // call GetMimeMapping, which would wait on this same flag.
  std::call_once(_isInitialized, [this] {
    PopulateMappings();
    // Comes after the override, and try_emplace keeps an entry that exists, so a derived table can
    // choose its own fallback by adding ".*" itself.
    _mappings.try_emplace(Wildcard, "application/octet-stream");
  });

  // Only the last path segment counts, so the dot of a folder, as in "v1.2/readme", is not taken
  // for an extension. Just '/' separates segments; a backslash stays part of the name.
  const std::string name = ToLower(Split(fileName, '/').back());
  // A name without a dot skips the loop. One that starts with a dot can be all extension: ".png"
  // gives image/png. Each search starts one past the previous dot, or it would find that dot
  // forever.
  for (std::size_t dot = name.find('.'); dot != std::string::npos; dot = name.find('.', dot + 1)) {
    if (const auto found = _mappings.find(name.substr(dot)); found != _mappings.end()) return found->second;
  }
  // The entry exists by now, since call_once returns normally only after a complete filling, so
  // at() does not throw.
  return _mappings.at(Wildcard);
}

// Lowers the extension as the lookup lowers the name: ".IVF" is stored as ".ivf". Belongs inside
// PopulateMappings, because a later call would change the map while other threads may be reading
// it.
void MimeMappingDictionaryBase::AddMapping(std::string_view fileExtension, std::string_view mimeType) {
  // On a clash try_emplace keeps the first type and returns false in second, so a repeat is
  // reported rather than silently dropped.
  if (!_mappings.try_emplace(ToLower(fileExtension), mimeType).second) {
    throw std::invalid_argument("Repeated extension " + std::string(fileExtension));
  }
}

void MimeMappingDictionaryClassic::PopulateMappings() {
  for (const MediaType& type : ClassicTypes) {
    // For ".htm .html" this makes two calls, both with text/html.
    for (const std::string& extension : Split(type.Extensions, ' ')) AddMapping(extension, type.Name);
  }
}

}  // namespace CV::Framework::HttpClient::Utils
