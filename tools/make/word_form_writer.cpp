#include "word_form_writer.h"

#include <algorithm>
#include <filesystem>

#include "dictionary/forms/text_pointer.h"
#include "dictionary/forms/word_form_table.h"
#include "index_check.h"
#include "pointer_data_file.h"
#include "storage/db_table.h"
#include "text/codepage.h"

namespace vokra::make {

namespace {

struct Paths {
  std::string table, index, textIndex, data;
};

Paths PathsFor(const std::string& folder, const std::string& code) {
  const std::filesystem::path base = std::filesystem::path(folder) / ("COR4" + code);
  return {base.string() + ".DBF", base.string() + ".CDX", base.string() + "2.CDX",
          base.string() + ".DAT"};
}

std::string Fail(WordFormWriteResult& result, std::string error) {
  result.error = std::move(error);
  return result.error;
}

}  // namespace

WordFormWriteResult WriteWordFormTable(const std::string& folder, const std::string& code,
                                       const std::vector<WordFormEntry>& entries,
                                       const std::function<void(long)>& progress) {
  WordFormWriteResult result;
  const Paths paths = PathsFor(folder, code);
  for (const std::string& old : {paths.table, paths.index, paths.textIndex, paths.data})
    std::filesystem::remove(old);

  size_t formWidth = 10, textWidth = 10;
  for (const WordFormEntry& e : entries) {
    if (e.form.size() > static_cast<size_t>(kMaxFormWidth)) continue;
    formWidth = std::max(formWidth, e.form.size());
    textWidth = std::max(textWidth, e.text.size());
  }
  result.pointerLayout = textWidth > static_cast<size_t>(kMaxTextWidth);
  result.formWidth = static_cast<int>(formWidth);
  result.textWidth = result.pointerLayout ? static_cast<int>(kPointerWidth) : static_cast<int>(textWidth);
  const std::string textColumn = result.pointerLayout ? "GRAM" : "TRANSL";

  DbContext context;
  context.init();
  DbTable table;
  const std::string columns = "ORIG C " + std::to_string(result.formWidth) + "," + textColumn +
                              " C " + std::to_string(result.textWidth);
  if (table.create(context, paths.table, columns) != 0) {
    Fail(result, "cannot create " + paths.table);
    return result;
  }
  result.files.push_back(paths.table);
  PointerDataFile data;
  if (result.pointerLayout) {
    if (!data.Create(paths.data, &result.error)) return result;
    result.files.push_back(paths.data);
  }

  DbField orig(table, "ORIG"), text(table, textColumn);
  long done = 0;
  for (const WordFormEntry& e : entries) {
    if (++done % 5000 == 0 && progress) progress(done);
    if (e.form.size() > static_cast<size_t>(kMaxFormWidth)) {
      ++result.longFormsLeftOut;
      continue;
    }
    std::string value = e.text;
    if (result.pointerLayout && !data.Add(e.text, &value)) {
      Fail(result, "cannot store the text of \"" + ToUtf8(e.form, CodePage::Cp1250) + "\" in " +
                       paths.data);
      return result;
    }
    int rc = table.appendStart();
    if (rc == 0) rc = table.blank();
    if (rc == 0) rc = orig.assign(e.form) < 0 ? -1 : 0;
    if (rc == 0) rc = text.assign(value) < 0 ? -1 : 0;
    if (rc == 0) rc = table.append();
    if (rc != 0) {
      Fail(result, "cannot write " + paths.table);
      return result;
    }
    ++result.rows;
  }
  if (table.flush() != 0) {
    Fail(result, "cannot write " + paths.table);
    return result;
  }
  if (result.pointerLayout && !data.Close(&result.error)) return result;

  // The forms' index, and the texts' index where the texts are in the table.
  auto buildIndex = [&](const std::string& path, const char* tags) {
    DbIndex index;
    if (index.create(table, path, tags) != 0) {
      Fail(result, "cannot build " + path);
      return false;
    }
    result.files.push_back(path);
    index.close();
    return true;
  };
  if (!buildIndex(paths.index, "ORIG=ORIG")) return result;
  if (!result.pointerLayout && !buildIndex(paths.textIndex, "TRANSL=TRANSL")) return result;
  table.close();
  return result;
}

std::string VerifyWordFormTable(const std::string& folder, const std::string& code,
                                const std::vector<WordFormEntry>& entries, long samples) {
  const Paths paths = PathsFor(folder, code);
  for (const std::string& index : {paths.index, paths.textIndex}) {
    if (index == paths.textIndex && !std::filesystem::exists(index)) continue;
    IndexCheck check = CheckIndex(paths.table, index);
    if (!check.ok) return check.Summary();
  }

  DbContext context;
  context.init();
  WordFormTable forms;
  forms.SetFolder(folder);
  if (!forms.LoadWordFormsNamed(context, code + "CZ.DBF") || !forms.TableLoaded())
    return "the word-form reader does not open " + paths.table;
  std::vector<const WordFormEntry*> written;
  for (const WordFormEntry& e : entries)
    if (e.form.size() <= static_cast<size_t>(kMaxFormWidth)) written.push_back(&e);
  if (written.empty()) return {};
  const size_t step = std::max<size_t>(1, written.size() / static_cast<size_t>(std::max(1L, samples)));
  std::vector<size_t> picks;
  for (size_t i = 0; i < written.size(); i += step) picks.push_back(i);
  picks.push_back(written.size() - 1);
  for (size_t i : picks) {
    const WordFormEntry& e = *written[i];
    std::string text, gender;
    if (forms.LookupWordForm(e.form, kWordFormBase, &text, &gender) != 1 || text != e.text)
      return "the word-form reader gives \"" + ToUtf8(text, CodePage::Cp1250) + "\" for \"" +
             ToUtf8(e.form, CodePage::Cp1250) + "\" instead of \"" + ToUtf8(e.text, CodePage::Cp1250) +
             "\"";
  }
  return {};
}

}  // namespace vokra::make
