// The where criteria of the item queries. Each criterion of a key is two
// operands meaning "left equals right"; column operands reach SQL only as
// checked names, numbers only as the integers written from their value.
#include "engine/interchange/compformat/FFItem.h"

namespace {

enum class EOperand { kUnusable, kColumn, kSection, kWord };

struct SOperand {
  EOperand kind = EOperand::kUnusable;
  std::string text;    // as written
  std::string column;  // the column of a section reference
};

// `sectionRefs` false reads "SEC.x" as an ordinary column.
SOperand Classify(const std::string& text, bool sectionRefs) {
  SOperand operand;
  operand.text = text;
  platform::StringArray parts;
  CTavrixFFItem::ParseString(parts, text, '.');
  if (parts.size() == 1) {
    operand.kind = EOperand::kWord;
  } else if (parts.size() == 2 && sectionRefs && parts[0] == "SEC") {
    operand.kind = EOperand::kSection;
    operand.column = parts[1];
  } else if (parts.size() == 2 && CTavrixFFItem::IsSqlName(text)) {
    operand.kind = EOperand::kColumn;
  }
  return operand;
}

// The identifier's decimal text, empty when it is not valid.
std::string IdText(const IDBAutoNumber& id) { return id.IsValid() ? id.GetString() : std::string(); }

// The value of a competition or team token, spelled for its side of a
// column ("gCOMPID" on the right, "gCompID" on the left); false for another word.
bool TokenId(const std::string& word, bool right, std::string& text, uint32_t& value) {
  const auto take = [&](const IDBAutoNumber& id) {
    text = IdText(id);
    value = id.GetValue();
    return true;
  };
  if (word == (right ? "gCOMPID" : "gCompID")) return take(CTavrixFFItem::GetCompID());
  if (word == "gV_TMID") return take(CTavrixFFItem::GetVisitTmID());
  if (word == "gH_TMID") return take(CTavrixFFItem::GetHomeTmID());
  return false;
}

// A number operand written from its value; "!" and a number become the
// operator "!=" and the value after a blank.
bool NumberCriterion(const std::string& word, std::string& op, std::string& value) {
  if (!CTavrixFFItem::IsNumber(word)) return false;
  std::string trimmed = platform::Trim(word);
  const bool negated = trimmed[0] == '!';
  if (negated) trimmed.erase(0, 1);
  op = negated ? "!=" : "=";
  value = (negated ? " " : "") + std::to_string(platform::AtoI(trimmed));
  return true;
}

// Splits a key's value into criteria of two operands each; false when a
// criterion has another number of operands (the criteria before it stay in
// `pairs`).
bool SplitCriteria(const std::string& value, std::vector<std::pair<std::string, std::string>>& pairs) {
  platform::StringArray criteria, operands;
  CTavrixFFItem::ParseString(criteria, value, ',');
  for (const std::string& criterion : criteria) {
    if (CTavrixFFItem::ParseString(operands, criterion, ' ') != 2) return false;
    pairs.emplace_back(operands[0], operands[1]);
  }
  return true;
}

}  // namespace

int CTavrixFFItem::SaveWhereCriteria(int n, int32_t recNum, RecordData& data, CTavrixRecordSet* section) {
  const std::string value = ReadText(KeyName("ADDWHERECRITERIA", n, true));
  if (value.empty()) return 0;
  const int32_t periods = SeasonPeriods();
  const auto sectionValue = [&](const SOperand& operand) {
    if (!section || section->IsEOF() || section->IsBOF()) return std::string("0");
    return std::to_string(section->GetFieldValueAsInt(operand.column));
  };
  // The record number, moved past the overtime periods of a two-period
  // game for the periods of the sport "BB".
  const auto recordNumber = [&](const std::string& column) {
    const bool periodColumn = column == "SEASON.PERIODNUM" || column == "PERIODS.PERIODNUM";
    const bool moved = GetSport() == "BB" && periodColumn && periods == 2 && recNum > 2;
    return std::to_string(moved ? recNum + 2 : recNum);
  };
  // The value of a plain word beside a column; false for a word that is
  // neither a token (as spelled on that side) nor a number.
  const auto wordValue = [&](const std::string& word, const std::string& column, bool right, std::string& op,
                             std::string& text) {
    op = "=";
    uint32_t id = 0;
    if (TokenId(word, right, text, id)) return true;
    if (word != "nRecNum") return NumberCriterion(word, op, text);
    text = recordNumber(column);
    return true;
  };

  std::vector<std::pair<std::string, std::string>> pairs;
  const bool split = SplitCriteria(value, pairs);
  for (const auto& [leftText, rightText] : pairs) {
    const SOperand left = Classify(leftText, true), right = Classify(rightText, true);
    std::string op, text;
    if (left.kind == EOperand::kColumn && right.kind == EOperand::kSection) {
      data.m_aWhere.push_back(left.text + "=" + sectionValue(right));
    } else if (left.kind == EOperand::kSection && right.kind == EOperand::kColumn) {
      data.m_aWhere.push_back(right.text + "=" + sectionValue(left));
    } else if (left.kind == EOperand::kColumn && right.kind == EOperand::kColumn) {
      data.m_aWhere.push_back(left.text + "=" + right.text);
    } else if (left.kind == EOperand::kColumn && right.kind == EOperand::kWord &&
               wordValue(right.text, left.text, true, op, text)) {
      data.m_aWhere.push_back(left.text + op + text);
    } else if (left.kind == EOperand::kWord && right.kind == EOperand::kColumn &&
               wordValue(left.text, right.text, false, op, text)) {
      data.m_aWhere.push_back(text + op + right.text);
    } else {
      return 0;
    }
  }
  return split ? 1 : 0;
}

int CTavrixFFItem::AddWhereCriteria(int n) {
  if (!m_pRecordSet) return 0;
  return AddWhereCriteria(ReadText(KeyName("ADDWHERECRITERIA", n, false)), *m_pRecordSet);
}

int CTavrixFFItem::AddWhereCriteria(const std::string& criteria, CTavrixRecordSet& recordSet) {
  if (criteria.empty()) return 0;
  std::vector<std::pair<std::string, std::string>> pairs;
  const bool split = SplitCriteria(criteria, pairs);
  for (const auto& [leftText, rightText] : pairs) {
    const SOperand left = Classify(leftText, false), right = Classify(rightText, false);
    std::string text;
    uint32_t id = 0;
    if (left.kind == EOperand::kColumn && right.kind == EOperand::kColumn) {
      recordSet.AddWhereCriteria(left.text, "=", right.text);
    } else if (left.kind == EOperand::kWord && right.kind == EOperand::kColumn) {
      if (TokenId(left.text, false, text, id)) recordSet.AddWhereCriteria(text, "=", right.text);
    } else if (left.kind == EOperand::kColumn && right.kind == EOperand::kWord) {
      if (TokenId(right.text, true, text, id)) recordSet.AddWhereCriteria(left.text, "=", id);
    } else {
      return 0;
    }
  }
  return split ? 1 : 0;
}
