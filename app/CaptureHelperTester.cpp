/*
 * Awake starts the capture routine on this component, and OnCaptured gets the picture later, after
 * the end of the frame. The shared m_Tex lets OnDestroy recognise that picture.
 */
#include "app/CaptureHelperTester.h"

#include "engine/types/TypeRegistry.h"
#include "app/CaptureHelper.h"

ENGINE_CLASS(QX::CaptureHelperTester, engine::MonoBehaviour) { c.Field("m_Image", &QX::CaptureHelperTester::m_Image); }

namespace QX {

void CaptureHelperTester::Awake() {
    engine::StartCoroutine(
        *this, CaptureHelper::Capture(CaptureHelper::UICamera(), false, {this, &CaptureHelperTester::OnCaptured}));
}

void CaptureHelperTester::OnCaptured(std::shared_ptr<engine::Texture2D> texture, std::string) {
    m_Tex = std::move(texture);
    if (engine::RawImage* image = m_Image.get()) image->set_texture(m_Tex);
}

void CaptureHelperTester::OnDestroy() {
    // The image is cleared only while it still shows this picture, so a texture set by other code
    // stays.
    if (engine::RawImage* image = m_Image.get(); image && image->texture() == m_Tex) image->set_texture(nullptr);
    m_Tex.reset();
}

} // namespace QX
