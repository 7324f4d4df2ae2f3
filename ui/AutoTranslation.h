#pragma once
// Beside a UI text: writes the language table's text for its key into the text on its own
// object when it is created, and again whenever asked (a new key, or a language reload).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/Format.h"

namespace engine {
class Text;
}

namespace QX {

class AutoTranslation : public engine::MonoBehaviour {
public:
    const std::string& sKey() const { return m_Key; }
    void Translate();
    void SetKey(std::string key);
    // The values fill the text's "{0}", "{1}" ... placeholders.
    void SetKeyValue(std::string key, FormatArgs value);
    // Every translation below the UI root whose object is active, in scene order.
    static void ReTranslationAll();

    std::string m_Key;
    FormatArgs m_Value;

protected:
    void Awake() override { Translate(); }

private:
    engine::Ref<engine::Text> m_Text;
};

} // namespace QX
