/*
 * Scores each stored candidate against a target, writes the score into the candidate and sorts the
 * list by it. Query does this and returns the front, while GetData reads whatever order the last
 * sort or addition left. SqrMagnitude is the score used for sorting; SqrMagnitude2 and
 * CalculateSingleAxis are separate scores that callers ask for directly.
 */
#include "framework/extras/VectorEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/Log.h"

namespace QX {

VectorEngine::VectorEngine(int dimension, std::vector<float> weight) : m_DiamensionWeight(std::move(weight)) {
    // An empty list is the sign for equal weights; a negative dimension is taken as 0.
    if (m_DiamensionWeight.empty()) m_DiamensionWeight.assign(static_cast<std::size_t>(std::max(dimension, 0)), 1.0f);
}

void VectorEngine::AddSourceData(std::shared_ptr<VectorData> data) {
    if (!data) {
        Log::e("VectorEngine Can Not Add Null Data.");
        return;
    }
    m_SourceDataList.push_back(std::move(data));
}

void VectorEngine::AddSourceData(std::span<const std::shared_ptr<VectorData>> data) {
    for (const auto& item : data) AddSourceData(item);
}

std::shared_ptr<VectorData> VectorEngine::Query(const VectorData& target) {
    if (m_SourceDataList.empty()) return nullptr;
    // Sorting reorders the stored list itself, so positions passed to GetData before a query may
    // name other candidates after it.
    SortData(target);
    return m_SourceDataList.front();
}

void VectorEngine::SortData(const VectorData& target) {
    // Scores live in the candidates, which are shared pointers: each sort overwrites the last
    // score, and other holders of the same object see the change.
    for (auto it = m_SourceDataList.rbegin(); it != m_SourceDataList.rend(); ++it) {
        (*it)->setVectorScore(SqrMagnitude(target, **it));
    }
    // A score that is not a number sorts last, keeping the order strict.
    const auto key = [](const std::shared_ptr<VectorData>& data) {
        const float score = data->vectorScore();
        return std::isnan(score) ? std::numeric_limits<float>::infinity() : score;
    };
    std::sort(m_SourceDataList.begin(), m_SourceDataList.end(),
              [&key](const auto& a, const auto& b) { return key(a) < key(b); });
}

std::shared_ptr<VectorData> VectorEngine::GetData(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_SourceDataList.size()) return nullptr;
    return m_SourceDataList[static_cast<std::size_t>(index)];
}

std::size_t VectorEngine::SharedDimensions(const VectorData& target, const VectorData& source) const {
    const int dimension = target.vectorDimension();
    // A negative dimension must stop here, as the cast below would turn it into a huge count.
    if (dimension <= 0) return 0;
    // The smallest count bounds the scoring loops, so no index passes the end of a vector:
    // dimension 3 with two weights compares two components.
    return std::min({static_cast<std::size_t>(dimension), target.vectorRawData().size(), source.vectorRawData().size(),
                     m_DiamensionWeight.size()});
}

float VectorEngine::SqrMagnitude(const VectorData& target, const VectorData& source) const {
    const std::vector<float>& t = target.vectorRawData();
    const std::vector<float>& s = source.vectorRawData();
    float sum = 0;
    for (std::size_t i = 0, n = SharedDimensions(target, source); i < n; ++i) {
        const float d = t[i] - s[i];
        // With weights of 1, target (1, 2) and candidate (3, 1) give 4 + 1 = 5. No root is taken,
        // since it would not change the order.
        sum += d * d * m_DiamensionWeight[i];
    }
    return sum;
}

float VectorEngine::SqrMagnitude2(const VectorData& target, const VectorData& source) const {
    const std::vector<float>& t = target.vectorRawData();
    const std::vector<float>& s = source.vectorRawData();
    float sum = 0;
    for (std::size_t i = 0, n = SharedDimensions(target, source); i < n; ++i) {
        // Tested before the division, where a zero would give an infinity or NaN and spoil the
        // whole sum.
        if (s[i] == 0) continue;
        const float r = t[i] / s[i];
        if (r < 0.8f) continue;
        float ratio = 0;
        // The ratio picks the band: 0.9 adds about 90 and 1.1 about 200, before the weighted
        // squared distance is added.
        if (r < 1) {
            ratio = r * 100;
        } else if (r < 1.2f) {
            ratio = (r - 1) * 1000 + 100;
        } else {
            ratio = (r - 1.5f) * -50 + 200;
        }
        const float d = t[i] - s[i];
        sum += ratio + d * d * m_DiamensionWeight[i];
    }
    return sum;
}

float VectorEngine::CalculateSingleAxis(float target, float source) {
    if (source == 0) return 0;
    const float r = target / source;
    if (r < 0.8f) return 0;
    if (r < 1) return r * 100;
    if (r < 1.2f) return (r - 1) * 1000 + 100;
    if (r < 2) return (r - 1.2f) * -1000 + 300;
    return 100;
}

} // namespace QX
