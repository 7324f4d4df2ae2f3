/*
 * Holds float components that are created on first access and reached by checked index.
 */
#include "framework/extras/VectorData.h"

#include <algorithm>
#include <utility>

#include "framework/Log.h"

namespace QX {

std::vector<float>& VectorData::Components() const {
    // A flag, not an emptiness test, so data deliberately set to an empty vector is not filled
    // again with zeros.
    if (!m_RawDataSized) {
        m_VectorRawData.assign(static_cast<std::size_t>(std::max(vectorDimension(), 0)), 0.0f);
        m_RawDataSized = true;
    }
    return m_VectorRawData;
}

void VectorData::setVectorRawData(std::vector<float> data) {
    // The length may differ from vectorDimension(); index checks go by the stored size.
    m_VectorRawData = std::move(data);
    m_RawDataSized = true;
}

bool VectorData::InRange(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < Components().size()) return true;
    Log::e("VectorData Index Out Of Range:{0}", index);
    return false;
}

float VectorData::operator[](int index) const {
    return InRange(index) ? Components()[static_cast<std::size_t>(index)] : 0.0f;
}

void VectorData::Set(int index, float value) {
    if (InRange(index)) Components()[static_cast<std::size_t>(index)] = value;
}

} // namespace QX
