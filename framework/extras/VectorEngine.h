#pragma once
// A nearest-match engine: scores candidate vectors against a target by a per-dimension
// weighted squared distance, sorts them by that score and gives the closest. Dimensions
// count up to the target's dimension, and only as far as the target, the candidate and the
// weights all have entries.
#include <memory>
#include <span>
#include <vector>

#include "framework/extras/VectorData.h"

namespace QX {

class VectorEngine {
public:
    // Without weights every dimension weighs 1.
    explicit VectorEngine(int dimension, std::vector<float> weight = {});

    void SetDiamensionWeight(std::vector<float> weight) { m_DiamensionWeight = std::move(weight); }
    void AddSourceData(std::shared_ptr<VectorData> data);
    void AddSourceData(std::span<const std::shared_ptr<VectorData>> data);

    // The closest candidate after SortData; null without candidates.
    std::shared_ptr<VectorData> Query(const VectorData& target);
    // Scores every candidate and orders them closest first; equal scores in any order.
    void SortData(const VectorData& target);
    // The candidate at a position of the current order; null out of range.
    std::shared_ptr<VectorData> GetData(int index) const;

    float SqrMagnitude(const VectorData& target, const VectorData& source) const;
    // A ratio-aware score: a dimension whose target/candidate ratio is below 0.8 (or whose
    // candidate component is 0) counts for nothing, its distance included.
    float SqrMagnitude2(const VectorData& target, const VectorData& source) const;
    // The ratio score of one axis; 0 for a candidate component of 0.
    static float CalculateSingleAxis(float target, float source);

private:
    std::size_t SharedDimensions(const VectorData& target, const VectorData& source) const;

    std::vector<std::shared_ptr<VectorData>> m_SourceDataList;
    std::vector<float> m_DiamensionWeight;
};

} // namespace QX
