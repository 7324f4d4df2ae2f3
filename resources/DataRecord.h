#pragma once
// A small persistent map of text keys to text values with typed accessors, kept as one
// preference text "DataRecord" ("|key:value" for each key in first-entry order) and written
// back only by Save, and only after a change.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QX {

class IDataRecord {
public:
    virtual ~IDataRecord() = default;
    virtual void Init() = 0;
    virtual void Reset() = 0;
    virtual void Save() = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    // Saturates at the 32-bit limits, with a warning.
    virtual void AddInt(std::string_view key, std::int32_t offset) = 0;
};

class DataRecord {
public:
    static constexpr std::string_view PREFERENCE_KEY = "DataRecord";
    // Made and loaded on first use.
    static IDataRecord& S();
    // A missing record is ignored.
    static void SetInstance(std::shared_ptr<IDataRecord> record);

private:
    static inline std::shared_ptr<IDataRecord> s_Record;
};

class DataRecord_Default : public IDataRecord {
public:
    class RecordCell {
    public:
        explicit RecordCell(std::string key) : m_Key(std::move(key)) {}
        const std::string& key() const { return m_Key; }
        const std::optional<std::string>& stringValue() const { return m_Value; }
        void SetStringValue(std::string value) { m_Value = std::move(value); }
        bool boolValue() const { return m_Value == "1"; }
        void SetBoolValue(bool value) { m_Value = value ? "1" : "0"; }
        // 0 for a missing, empty or unreadable value.
        std::int32_t intValue() const;
        void SetIntValue(std::int32_t value) { m_Value = std::to_string(value); }
        float floatValue() const;
        // Written so that it reads back exactly.
        void SetFloatValue(float value);

    private:
        std::string m_Key;
        std::optional<std::string> m_Value;
    };

    void Init() override { LoadFromFile(); }
    void LoadFromFile();
    void Reset() override;
    void Save() override;
    bool GetBool(std::string_view key, bool defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetBool(std::string_view key, bool value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void AddInt(std::string_view key, std::int32_t offset) override;

    // Saves the record as the application quits; nothing registers it.
    void OnApplicationQuit() { Save(); }
    // The persistent "Record/" folder (made when missing) and "dataRecord.bin"; nothing reads
    // or writes that file.
    static std::string GetLocalFilePath();

    void SetSerizlizeData(std::string_view data);
    std::string GetSerializeData() const;

private:
    const RecordCell* Find(std::string_view key) const;
    // The cell of the key, made when absent; marks the map dirty.
    RecordCell& Write(std::string_view key);

    // Cells in first-entry order (the stored text keeps it), and each key's place among them.
    std::vector<RecordCell> m_DataMap;
    std::map<std::string, std::size_t, std::less<>> m_CellIndex;
    bool m_IsMapDirty = false;
};

} // namespace QX
