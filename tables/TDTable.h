#pragma once
// The pattern every configuration table follows: a record class with one field per
// column, read by column name, and a static table that keeps the records by key and in
// file order. The first row with a key wins.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "framework/Log.h"
#include "tables/DataStreamReader.h"
#include "tables/TDTableMetaData.h"

namespace QX {

// One column of a record: its name in the file and the field it fills.
template <typename Record>
struct TableColumn {
    using Field = std::variant<int Record::*, float Record::*, bool Record::*, std::string Record::*>;
    std::string_view name;
    Field field;
};

template <typename Record>
using RecordPtr = std::shared_ptr<const Record>;

// The messages of the table pattern, with each table's own class names.
class TableMessages {
public:
    static void ParseSuccess(std::string_view recordName) { Log::i("Parse Success " + std::string(recordName)); }
    static void DuplicateKey(std::string_view tableName, const FormatArg& key) {
        Log::e("Invaild,  " + std::string(tableName) + " Id already exists {0}", key);
    }
    static void MissingKey(std::string_view recordName, const FormatArg& key, LogLevel level) {
        std::string format = "Can't find key {0} in " + std::string(recordName);
        if (level == LogLevel::Error) Log::e(format, key);
        else Log::w(format, key);
    }
};

// Column name -> field number, in the order of Record::Columns().
template <typename Record>
FieldHeadIndex GetFieldHeadIndex() {
    FieldHeadIndex index;
    const auto& columns = Record::Columns();
    for (std::size_t i = 0; i < columns.size(); ++i) index.emplace(std::string(columns[i].name), static_cast<int>(i));
    return index;
}

// Fills a record from the reader's current row; columns the record does not know are
// passed over, fields whose column is absent keep their initial value.
template <typename Record>
void ReadRow(Record& record, DataStreamReader& dataR, const std::vector<int>& filedIndex) {
    const auto& columns = Record::Columns();
    for (int c = dataR.MoreFieldOnRow(); c != -1; c = dataR.MoreFieldOnRow()) {
        const int f = filedIndex[static_cast<std::size_t>(c)];
        if (f < 0) {
            dataR.SkipField();
            continue;
        }
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<Value, int>) record.*member = dataR.ReadInt();
                else if constexpr (std::is_same_v<Value, float>) record.*member = dataR.ReadFloat();
                else if constexpr (std::is_same_v<Value, bool>) record.*member = dataR.ReadBool();
                else record.*member = dataR.ReadString();
            },
            columns[static_cast<std::size_t>(f)].field);
    }
}

// Reads every row of a table file into new records and hands each to `add`.
template <typename Record>
void ParseRows(const TableBytes* fileData, const std::function<void(std::shared_ptr<Record>)>& add) {
    DataStreamReader dataR(fileData);
    const int rows = dataR.GetRowCount();
    const std::vector<int> filedIndex = dataR.GetFieldIndex(GetFieldHeadIndex<Record>());
    for (int i = 0; i < rows; ++i) {
        auto record = std::make_shared<Record>();
        ReadRow(*record, dataR, filedIndex);
        add(std::move(record));
    }
}

// The static table of a record. Derived names the table (kTableName, kFileName), gives
// the key (KeyOf) and the level of the miss line (kMissLevel).
template <typename Derived, typename Record, typename Key = int>
class TDTable {
public:
    static void Parse(const TableBytes* fileData) {
        Store& store = TheStore();
        store.map.clear();
        store.list.clear();
        ParseRows<Record>(fileData, [&store](std::shared_ptr<Record> record) { OnAddRow(store, std::move(record)); });
        TableMessages::ParseSuccess(Record::kRecordName);
    }
    static void Reload(const TableBytes* fileData) { Parse(fileData); }

    // The record with that key, or none after the miss line.
    static RecordPtr<Record> GetData(const Key& key) {
        const Store& store = TheStore();
        auto found = store.map.find(key);
        if (found != store.map.end()) return found->second;
        TableMessages::MissingKey(Record::kRecordName, FormatArg(key), Derived::kMissLevel);
        return nullptr;
    }
    static int count() { return static_cast<int>(TheStore().map.size()); }
    static const std::vector<RecordPtr<Record>>& dataList() { return TheStore().list; }
    static const TDTableMetaData& metaData() {
        static const TDTableMetaData meta(&Derived::Parse, std::string(Derived::kFileName));
        return meta;
    }

protected:
    // A new list of the rows that pass, in file order.
    template <typename Predicate>
    static std::vector<RecordPtr<Record>> Where(Predicate pass) {
        std::vector<RecordPtr<Record>> rows;
        for (const auto& record : TheStore().list)
            if (pass(*record)) rows.push_back(record);
        return rows;
    }

private:
    struct Store {
        std::unordered_map<Key, RecordPtr<Record>> map;
        std::vector<RecordPtr<Record>> list;
    };
    static Store& TheStore() {
        static Store store;
        return store;
    }
    static void OnAddRow(Store& store, RecordPtr<Record> record) {
        const Key key = Derived::KeyOf(*record);
        if (store.map.contains(key)) {
            TableMessages::DuplicateKey(Derived::kTableName, FormatArg(key));
            return;
        }
        store.map.emplace(key, record);
        store.list.push_back(std::move(record));
    }
};

} // namespace QX
