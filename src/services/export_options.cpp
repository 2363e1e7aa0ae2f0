/*
 * Turns the stored JSON of an export into ExportPackOptions inside read_record, handing each
 * reader the struct's own default as fallback where that default is more than false or empty.
 */
#include "services/export_options.h"

#include "document/record_reader.h"

namespace maquetra {

ExportPackOptions read_export_pack_options(const Json& values) {
  return read_record(values, [](const Json& value, const std::string& path, FieldIssues& issues) {
    const RecordReader r(value, path, issues);
    ExportPackOptions options;
    options.format = r.text("format", options.format);
    options.transparent = r.boolean("transparent", options.transparent);
    options.quality = r.integer("quality", options.quality);
    options.export_pack = r.text("export_pack");
    options.pack_sizes = r.text_list("pack_sizes");
    options.filename_prefix = r.text("filename_prefix");
    // These false fallbacks repeat the initialisers in the struct, so a changed default has to be
    // changed in both places.
    options.include_original_size = r.boolean("include_original_size", false);
    options.separate_folders = r.boolean("separate_folders", false);
    options.relayout = r.boolean("relayout", false);
    return options;
  });
}

}  // namespace maquetra
