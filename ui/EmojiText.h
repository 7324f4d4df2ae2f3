#pragma once
// A text that draws inline emoji: a known tag ("[coin]") becomes one square quad whose second
// texture coordinates address its cell of the emoji atlas; the tag's characters are not drawn
// and the rest of the line closes up. The tags and the atlas are read once, from
// "<streaming assets>/Emoji/emoji.txt" and the "emoji.png" beside it.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/Text.h"

namespace engine {
class Texture2D;
}

namespace QX {

class EmojiText : public engine::Text {
public:
    struct EmojiInfo {
        float x = 0;
        float y = 0;
        float size = 0;
        int len = 0;
    };
    static constexpr bool EMOJI_LARGE = true;

    // The tags read from the tag file (brackets included); read on first use.
    static const std::unordered_map<std::string, EmojiInfo>& EmojiIndex();
    // Reads the tag file and the atlas again (the streaming folder changed).
    static void ReloadEmoji();

protected:
    void Awake() override;
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    struct Emoji {
        std::unordered_map<std::string, EmojiInfo> index;
        std::shared_ptr<engine::Texture2D> atlas;
    };
    static Emoji& Loaded();
    static Emoji Read();
    // Recognised tags by the index of their first character.
    std::map<int, EmojiInfo> FindTags() const;
    void UseEmojiMaterial();

    engine::UIVertex m_TempVerts[4];
};

} // namespace QX
