#pragma once
// The dirty flag of a saved record tree: every object of the tree holds the tree's one
// recorder, and every setter raises the shared flag; a successful save clears it. Progress
// the player must not lose (a won level, gold, an unlock, a claim) also tells the record's
// owner, which writes it soon.
namespace QX {

class DataDirtyRecorder {
public:
    using ProgressListener = void (*)();

    void SetIsDirty(bool value) { m_IsDirty = value; }
    bool GetIsDirty() const { return m_IsDirty; }
    void MarkProgress() {
        m_IsDirty = true;
        if (m_OnProgress) m_OnProgress();
    }
    void SetProgressListener(ProgressListener listener) { m_OnProgress = listener; }

private:
    bool m_IsDirty = false;
    ProgressListener m_OnProgress = nullptr;
};

// Base of every dirty-tracked data object. The recorder is not a field of the record, so
// it is neither written nor read with it.
class DataDirtyHandler {
public:
    void SetDirtyRecorder(DataDirtyRecorder* recorder) { m_Recorder = recorder; }
    void SetDataDirty() {
        if (m_Recorder) m_Recorder->SetIsDirty(true);
    }
    void SetProgressDirty() {
        if (m_Recorder) m_Recorder->MarkProgress();
    }
    bool GetIsDataDirty() const { return m_Recorder && m_Recorder->GetIsDirty(); }
    DataDirtyRecorder* dirtyRecorder() const { return m_Recorder; }
    void ResetDataDirty() {
        if (m_Recorder) m_Recorder->SetIsDirty(false);
    }

protected:
    DataDirtyRecorder* m_Recorder = nullptr;
};

// Base of every saved record type.
class IDataClass : public DataDirtyHandler {
public:
    virtual ~IDataClass() = default;
    // Fills a brand-new record with its starting content.
    virtual void InitWithEmptyData() {}
    // Completes a record after it was made or read; throws when the record cannot be completed.
    virtual void OnDataLoadFinish() {}

protected:
    IDataClass() = default;
    IDataClass(const IDataClass&) = default;
    IDataClass(IDataClass&&) = default;
    IDataClass& operator=(const IDataClass&) = default;
    IDataClass& operator=(IDataClass&&) = default;
};

} // namespace QX
