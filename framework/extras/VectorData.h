#pragma once
// A vector of float components that the vector engine scores against a target.
#include <vector>

namespace QX {

class IVectorData {
public:
    virtual ~IVectorData() = default;
    virtual int vectorDimension() const = 0;
    virtual const std::vector<float>& vectorRawData() const = 0;
    virtual float vectorScore() const = 0;
    virtual void setVectorScore(float value) = 0;
};

class VectorData : public IVectorData {
public:
    VectorData() : VectorData(2) {}
    explicit VectorData(int dimension) : m_VectorDimension(dimension) {}

    // Sized on first use by vectorDimension(), so a subclass that overrides the dimension
    // gets components of its own count (a constructor cannot reach the override).
    const std::vector<float>& vectorRawData() const override { return Components(); }
    void setVectorRawData(std::vector<float> data);
    float vectorScore() const override { return m_VectorScore; }
    // Lower is closer. Stored through AdjustValue.
    void setVectorScore(float value) override { m_VectorScore = AdjustValue(value); }
    int vectorDimension() const override { return m_VectorDimension; }

    // A component; out of range reads 0 and writes nothing, with an error line.
    float operator[](int index) const;
    void Set(int index, float value);

protected:
    // Lets a subclass bias or clamp the score it is given.
    virtual float AdjustValue(float value) const { return value; }

private:
    std::vector<float>& Components() const;
    bool InRange(int index) const;

    mutable std::vector<float> m_VectorRawData;
    mutable bool m_RawDataSized = false;
    float m_VectorScore = 0;
    int m_VectorDimension;
};

} // namespace QX
