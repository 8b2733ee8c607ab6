#pragma once
// Index key and FOR expressions in the xBase dialect that real tables use:
// column names (an "ALIAS->" prefix is ignored), text, number and .T./.F.
// literals, + and - (text concatenation or arithmetic), * /, comparisons
// (= prefix-equal as with SET EXACT OFF, == exact, <> # != < > <= >=, $),
// .AND. .OR. .NOT. !, and the functions UPPER LOWER STR DTOS LEFT RIGHT
// SUBSTR TRIM RTRIM LTRIM ALLTRIM VAL DELETED. Compiled once against the
// table's columns, evaluated on record bytes; evaluation never fails.
#include <memory>
#include <string>
#include <string_view>

#include "storage/record_layout.h"

namespace vokra {

struct CdxValue {
  char type = 'C';  // C text, N number, D date (number = day number), L logical
  std::string text;
  double number = 0;
  bool logical = false;
};

class CdxExpression {
 public:
  struct Node;
  ~CdxExpression();
  // nullptr with a reason when the text is not an expression we can evaluate
  // over these columns.
  static std::unique_ptr<CdxExpression> compile(std::string_view text, const RecordLayout& layout,
                                                std::string* error);
  char type() const;
  // Width of a text result (the key length it gives); 8 for numbers and dates.
  int length() const;
  CdxValue evaluate(std::string_view record) const;
  // The column when the expression is nothing but one character column.
  const FieldDescriptor* plainTextColumn() const;

 private:
  CdxExpression() = default;
  std::unique_ptr<Node> root_;
};

}  // namespace vokra
