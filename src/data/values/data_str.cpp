/*
 * Holds a text and notifies on each store; the integer and DataValue setters convert to text and
 * end in the string_view one.
 */
#include "data/values/data_str.h"

namespace sevenfold {

void DataStr::SetValue(int intval) { SetValue(std::to_string(intval)); }

void DataStr::SetValue(std::string_view strval) {
    m_value = strval;
    NotifyObservers();
}

void DataStr::SetValue(const DataValue& data) { SetValue(data.GetValueAsString()); }

void DataStr::SetNotEqualValue(std::string_view strval) {
    if (strval != m_value) SetValue(strval);
}

}  // namespace sevenfold
