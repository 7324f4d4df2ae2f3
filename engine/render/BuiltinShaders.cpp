/*
 * Builds the list of built-in shader definitions, joining GLSL source, property defaults and draw
 * state under a name. The sources grow by concatenation, from shared uniforms through a common
 * fragment head to the single effect, so a change to an early string reaches every program built
 * on it. Scene, particle and UI effects share a vertex stage that applies the camera, while screen
 * passes use one that ignores it. The strings are initialised in the order they are defined, so a
 * string must stand below the ones it is built from.
 */
#include "engine/render/BuiltinShaders.h"

#include <string>

namespace engine {
namespace {

// Uniforms the renderer sets on every program that declares them.
const std::string kPrelude = R"(#version 330 core
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Projection;
uniform vec4 u_FogColor;
uniform vec4 u_FogParams;      // start, end, density, mode (0 off, 1 linear, 2 exp, 3 exp2)
uniform vec3 u_LightDirection; // towards the light, world space
uniform vec4 u_LightColor;
uniform vec4 u_Ambient;
uniform vec4 u_Time;           // t / 20, t, 2t, 3t in seconds of game time
uniform vec2 u_ViewportSize;
)";

// Vertex stage of everything drawn through a camera. Normals go through the inverse transpose of
// the model matrix, because under uneven scaling the plain matrix would tilt them off the surface;
// the fragment stage normalises them again. The view depth is passed on without a sign change, as
// points in front of the camera have positive z in view space. _MainTex_ST scales by xy, then
// shifts by zw: a coordinate of 0.5 with scale 2 and shift 0.25 becomes 1.25.
const std::string kSceneVertex = kPrelude + R"(
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_Uv;
in vec4 a_Color;
in vec2 a_Uv2;
uniform vec4 _MainTex_ST;
out vec3 v_WorldNormal;
out vec2 v_Uv;
out vec2 v_Uv2;
out vec4 v_Color;
out float v_ViewDepth;
out vec3 v_World;
void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    vec4 view = u_View * world;
    v_World = world.xyz;
    v_ViewDepth = view.z;
    v_WorldNormal = mat3(transpose(inverse(u_Model))) * a_Normal;
    v_Uv = a_Uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Uv2 = a_Uv2;
    v_Color = a_Color;
    gl_Position = u_Projection * view;
}
)";

// FogFactor gives the share of the surface's own colour that is left: 1 is clear, 0 is all fog.
// Linear fog from 10 to 50 leaves (50 - 20) / 40 = 0.75 at depth 20. With density 0.02 at depth
// 50, both exponential modes leave exp(-1), about 0.37. The mode arrives as a float, so 0.5 is
// added before the cut to an int, and the lower bound on the divisor covers a start equal to the
// end.
const std::string kFogFunction = R"(
float FogFactor(float depth) {
    int mode = int(u_FogParams.w + 0.5);
    if (mode == 1) return clamp((u_FogParams.y - depth) / max(u_FogParams.y - u_FogParams.x, 1e-5), 0.0, 1.0);
    if (mode == 2) return clamp(exp(-u_FogParams.z * depth), 0.0, 1.0);
    if (mode == 3) { float d = u_FogParams.z * depth; return clamp(exp(-d * d), 0.0, 1.0); }
    return 1.0;
}
vec3 ApplyFog(vec3 colour, float depth) { return mix(u_FogColor.rgb, colour, FogFactor(depth)); }
)";

// The prelude has to come first because GLSL wants #version ahead of all other code, and the fog
// function reads uniforms the prelude declares. The inputs must match the outputs of kSceneVertex
// in name and type; v_Uv2 is left for the one effect that reads it to declare.
const std::string kSceneFragmentHead = kPrelude + kFogFunction + R"(
in vec3 v_WorldNormal;
in vec2 v_Uv;
in vec4 v_Color;
in float v_ViewDepth;
in vec3 v_World;
out vec4 o_Color;
uniform sampler2D _MainTex;
uniform vec4 _Color;
)";

// One directional light plus ambient. Surfaces turned away from the light are held at 0, so they
// keep the ambient part: ambient 0.2 and light 0.8 at 60 degrees give 0.2 + 0.8 * 0.5 = 0.6 of the
// albedo. Emission is added before the fog, so distant glowing surfaces fade too, and alpha is
// left out of both lighting and fog.
const std::string kLitFragment = kSceneFragmentHead + R"(
uniform vec4 _EmissionColor;
void main() {
    vec4 albedo = texture(_MainTex, v_Uv) * _Color * v_Color;
    float diffuse = max(dot(normalize(v_WorldNormal), normalize(u_LightDirection)), 0.0);
    vec3 lit = albedo.rgb * (u_Ambient.rgb + u_LightColor.rgb * diffuse) + _EmissionColor.rgb;
    o_Color = vec4(ApplyFog(lit, v_ViewDepth), albedo.a);
}
)";

// Serves both the opaque and the transparent unlit shader; their draw state makes the difference.
const std::string kUnlitFragment = kSceneFragmentHead + R"(
void main() {
    vec4 c = texture(_MainTex, v_Uv) * _Color * v_Color;
    o_Color = vec4(ApplyFog(c.rgb, v_ViewDepth), c.a);
}
)";

// Particles: additive ones fade to black in fog so they vanish instead of glowing grey.
const std::string kParticleFragment = kSceneFragmentHead + R"(
uniform vec4 _TintColor;
uniform float _Additive;
void main() {
    vec4 c = texture(_MainTex, v_Uv) * _TintColor * v_Color;
    vec3 fogged = _Additive > 0.5 ? c.rgb * FogFactor(v_ViewDepth) : ApplyFog(c.rgb, v_ViewDepth);
    o_Color = vec4(fogged, c.a);
}
)";

// Particles cut to a rectangle of the UI (world x and y), for effects inside scroll views.
const std::string kClippedParticleFragment = kSceneFragmentHead + R"(
uniform vec4 _TintColor;
uniform float _MinX;
uniform float _MinY;
uniform float _MaxX;
uniform float _MaxY;
void main() {
    if (v_World.x < _MinX || v_World.x > _MaxX || v_World.y < _MinY || v_World.y > _MaxY) discard;
    o_Color = texture(_MainTex, v_Uv) * _TintColor * v_Color;
}
)";

// Shared by the UI effects. The clip rectangle is in world units, with the minimum corner in xy
// and the maximum in zw. Pixels outside get alpha 0 instead of being discarded, which under alpha
// blending leaves the target unchanged. An effect that builds on UIColour must therefore scale
// what it adds by this alpha, or test the rectangle again if it replaces the alpha.
const std::string kUIFragmentHead = kSceneFragmentHead + R"(
uniform vec4 _ClipRect;
uniform float _UseClipRect;
vec4 UIColour() {
    vec4 c = texture(_MainTex, v_Uv) * _Color * v_Color;
    if (_UseClipRect > 0.5 &&
        (v_World.x < _ClipRect.x || v_World.y < _ClipRect.y || v_World.x > _ClipRect.z || v_World.y > _ClipRect.w))
        c.a = 0.0;
    return c;
}
)";

const std::string kUIFragment = kUIFragmentHead + R"(
void main() { o_Color = UIColour(); }
)";

// A slanted band of light sweeping across a sprite; the rates and offsets map atlas
// coordinates back to the sprite's own 0..1 square.
const std::string kFlowlightFragment = kUIFragmentHead + R"(
uniform vec4 _FlowlightColor;
uniform float _Power;
uniform float _MoveSpeed;
uniform float _LargeWidth;
uniform float _LittleWidth;
uniform float _SkewRadio;
uniform float _Lengthlitandlar;
uniform float _MoveTime;
uniform float _WidthRate;
uniform float _HeightRate;
uniform float _XOffset;
uniform float _YOffset;
void main() {
    vec4 c = UIColour();
    vec2 local = (v_Uv - vec2(_XOffset, _YOffset)) / max(vec2(_WidthRate, _HeightRate), vec2(1e-5));
    float span = 1.0 + 2.0 * _Lengthlitandlar + _SkewRadio;
    float centre = fract(_MoveTime * _MoveSpeed * 0.1) * span - _Lengthlitandlar;
    float d = abs(local.x + local.y * _SkewRadio - centre);
    float wide = exp(-d * d / max(_LargeWidth, 1e-6));
    float narrow = exp(-d * d / max(_LittleWidth, 1e-7));
    float light = _Power * (wide + narrow) * step(d, _Lengthlitandlar);
    o_Color = vec4(c.rgb + _FlowlightColor.rgb * light * c.a, c.a);
}
)";

// Text with inline emoji: quads with second texture coordinates show their cell of the
// emoji atlas in its own colours; the others are glyphs of the font atlas.
const std::string kEmojiTextFragment = kUIFragmentHead + R"(
in vec2 v_Uv2;
uniform sampler2D _EmojiTex;
void main() {
    vec4 c = UIColour();
    if (v_Uv2.x + v_Uv2.y > 0.0) {
        vec4 e = texture(_EmojiTex, v_Uv2);
        c = vec4(e.rgb, e.a * _Color.a * v_Color.a);
        if (_UseClipRect > 0.5 &&
            (v_World.x < _ClipRect.x || v_World.y < _ClipRect.y || v_World.x > _ClipRect.z || v_World.y > _ClipRect.w))
            c.a = 0.0;
    }
    o_Color = c;
}
)";

// Covers the image outside a circle of radius _Radium around its centre.
const std::string kCircleSwitchFragment = kUIFragmentHead + R"(
uniform float _Radium;
void main() {
    vec4 c = UIColour();
    vec2 d = v_Uv - vec2(0.5);
    d.x *= u_ViewportSize.x / max(u_ViewportSize.y, 1.0);
    float cover = smoothstep(_Radium, _Radium + 0.02, length(d));
    o_Color = vec4(c.rgb, c.a * cover);
}
)";

// A dark cover with a hole over a rectangle given in viewport units (centre, half-sizes):
// _Shape 1 a box, 2 a circle round it, 3 a box with corners rounded by _Radium, 0 no hole.
// Distances along y are scaled by _Radio (the height over the width), so shapes stay true on
// screen. With _CheckEdge above 0 the hole opens only inside _Edge (left, bottom, right, top).
const std::string kHighlightMaskFragment = kUIFragmentHead + R"(
uniform float _CenterX;
uniform float _CenterY;
uniform float _Width;
uniform float _Height;
uniform float _Radio;
uniform float _Shape;
uniform float _Radium;
uniform float _CheckEdge;
uniform vec4 _Edge;
void main() {
    vec4 c = UIColour();
    vec4 clip = u_Projection * u_View * vec4(v_World, 1.0);
    vec2 p = clip.xy / clip.w * 0.5 + 0.5;
    vec2 d = abs(p - vec2(_CenterX, _CenterY)) * vec2(1.0, _Radio);
    vec2 halfSize = vec2(_Width, _Height * _Radio);
    int shape = int(_Shape + 0.5);
    float distance = 1.0;
    if (shape == 1) distance = max(d.x - halfSize.x, d.y - halfSize.y);
    else if (shape == 2) distance = length(d) - length(halfSize);
    else if (shape == 3) {
        float r = clamp(_Radium, 0.0, min(halfSize.x, halfSize.y));
        vec2 q = d - halfSize + vec2(r);
        distance = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - r;
    }
    if (_CheckEdge > 0.0 && (p.x < _Edge.x || p.y < _Edge.y || p.x > _Edge.z || p.y > _Edge.w)) distance = 1.0;
    float soft = max(fwidth(distance), 1e-5);
    o_Color = vec4(c.rgb, c.a * smoothstep(-soft, soft, distance));
}
)";

// Takes x and y as clip coordinates and uses no matrices, so a quad from -1 to 1 fills the
// viewport whatever the camera is.
const std::string kScreenVertex = kPrelude + R"(
in vec3 a_Position;
in vec2 a_Uv;
out vec2 v_Uv;
void main() {
    v_Uv = a_Uv;
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
}
)";

// Carries its own #version line because it does not start from the prelude, none of whose uniforms
// it needs.
const std::string kBlitFragment = R"(#version 330 core
in vec2 v_Uv;
out vec4 o_Color;
uniform sampler2D _MainTex;
void main() { o_Color = texture(_MainTex, v_Uv); }
)";

// A ring of ripples spreading from the centre at _curWaveDis.
const std::string kWaterWaveFragment = kPrelude + R"(
in vec2 v_Uv;
out vec4 o_Color;
uniform sampler2D _MainTex;
uniform float _distanceFactor;
uniform float _timeFactor;
uniform float _totalFactor;
uniform float _waveWidth;
uniform float _curWaveDis;
void main() {
    vec2 d = v_Uv - vec2(0.5);
    d.x *= u_ViewportSize.x / max(u_ViewportSize.y, 1.0);
    float dist = length(d);
    float wave = sin(dist * _distanceFactor + u_Time.y * _timeFactor) * _totalFactor * 0.01;
    float ring = clamp(_waveWidth - abs(_curWaveDis - dist), 0.0, 1.0) / max(_waveWidth, 1e-5);
    vec2 offset = dist > 1e-5 ? normalize(d) * wave * ring : vec2(0.0);
    o_Color = texture(_MainTex, v_Uv + offset);
}
)";

// White by default, which leaves whatever it multiplies unchanged.
ShaderProperty Colour(const char* name, Vector4 value = {1, 1, 1, 1}) {
    return {name, ShaderPropertyType::Color, value};
}
// A single number travels in the x component of the property's vector.
ShaderProperty Number(const char* name, float value) { return {name, ShaderPropertyType::Float, {value, 0, 0, 0}}; }
// For a texture property, x holds the id of the built-in texture to use by default, not a colour.
ShaderProperty WhiteTexture(const char* name) {
    return {name, ShaderPropertyType::Texture, {kDefaultTextureWhite, 0, 0, 0}};
}
ShaderProperty DotTexture(const char* name) {
    return {name, ShaderPropertyType::Texture, {kDefaultTextureSoftDot, 0, 0, 0}};
}

// Sets only the sources and properties; blend, depth, culling and queue stay at the defaults of
// ShaderDefinition unless the result is passed on to Blended.
ShaderDefinition Surface(const char* name, const std::string& fragment, std::vector<ShaderProperty> properties) {
    ShaderDefinition d;
    d.name = name;
    d.vertexSource = kSceneVertex;
    d.fragmentSource = fragment;
    d.properties = std::move(properties);
    return d;
}

// Turns a surface into a see-through one. It writes no depth, since it would otherwise hide
// blended things drawn after it, and it shows both faces, so a quad mirrored by a negative scale
// does not vanish. The transparent queue places it after opaque geometry, and SortDrawItems orders
// that queue from far to near.
ShaderDefinition Blended(ShaderDefinition d, BlendMode blend, bool zTest) {
    d.blend = blend;
    d.zWrite = false;
    d.zTest = zTest;
    d.cullBack = false;
    d.queue = kQueueTransparent;
    return d;
}

// The four shared properties match what the UI fragment head reads; an effect's own are appended
// after them.
std::vector<ShaderProperty> UIProperties(std::vector<ShaderProperty> extra = {}) {
    // Clipping starts switched off, and the default rectangle is so wide that switching it on
    // alone cuts nothing.
    std::vector<ShaderProperty> p = {WhiteTexture("_MainTex"), Colour("_Color"),
                                     Colour("_ClipRect", {-1e9f, -1e9f, 1e9f, 1e9f}), Number("_UseClipRect", 0)};
    p.insert(p.end(), extra.begin(), extra.end());
    return p;
}

// The depth test is off so that whatever depth the target holds cannot reject parts of the quad.
ShaderDefinition Screen(const char* name, const std::string& fragment, std::vector<ShaderProperty> properties) {
    ShaderDefinition d;
    d.name = name;
    d.vertexSource = kScreenVertex;
    d.fragmentSource = fragment;
    d.properties = std::move(properties);
    d.zWrite = false;
    d.zTest = false;
    d.cullBack = false;
    return d;
}

} // namespace

// Makes a fresh list on each call. Property names must be spelled exactly like the uniforms in the
// GLSL above.
std::vector<ShaderDefinition> BuiltinShaderDefinitions() {
    std::vector<ShaderDefinition> list;
    // Black emission adds nothing, so a material glows only once it sets this colour.
    list.push_back(Surface(shaders::kLit, kLitFragment,
                           {WhiteTexture("_MainTex"), Colour("_Color"), Colour("_EmissionColor", {0, 0, 0, 1})}));
    list.push_back(Surface(shaders::kUnlit, kUnlitFragment, {WhiteTexture("_MainTex"), Colour("_Color")}));
    // Still tested against depth, so solid objects in front hide it.
    list.push_back(
        Blended(Surface(shaders::kUnlitTransparent, kUnlitFragment, {WhiteTexture("_MainTex"), Colour("_Color")}),
                BlendMode::AlphaBlend, true));
    // UI ignores depth, so what lies on top is decided by draw order alone.
    list.push_back(Blended(Surface(shaders::kUIDefault, kUIFragment, UIProperties()), BlendMode::AlphaBlend, false));
    list.push_back(Blended(Surface(shaders::kParticlesAlpha, kParticleFragment,
                                   {DotTexture("_MainTex"), Colour("_TintColor"), Number("_Additive", 0)}),
                           BlendMode::AlphaBlend, true));
    // Shares its fragment source with the alpha blended variant. The value 1 passes the shader's
    // 0.5 threshold and selects the fade to black, and black adds nothing under additive blending.
    list.push_back(Blended(Surface(shaders::kParticlesAdditive, kParticleFragment,
                                   {DotTexture("_MainTex"), Colour("_TintColor"), Number("_Additive", 1)}),
                           BlendMode::Additive, true));
    // The default bounds are wide enough to discard nothing until a rectangle is set.
    list.push_back(Blended(Surface(shaders::kParticlesClipped, kClippedParticleFragment,
                                   {DotTexture("_MainTex"), Colour("_TintColor"), Number("_MinX", -1e9f),
                                    Number("_MinY", -1e9f), Number("_MaxX", 1e9f), Number("_MaxY", 1e9f)}),
                           BlendMode::AlphaBlend, true));
    // With these defaults the span is 1 + 0.2 + 0.2 = 1.4, so the band's centre runs from -0.1 to
    // 1.3 and enters and leaves outside the sprite, whose slanted coordinate goes from 0 to 1.2.
    // One sweep takes 2 units of _MoveTime, as 5 * 0.1 is half a sweep per unit. _MoveTime is a
    // property rather than the shared clock, so the band rests at -0.1 until something advances
    // it.
    list.push_back(
        Blended(Surface(shaders::kFlowlight, kFlowlightFragment,
                        UIProperties({Colour("_FlowlightColor", {1, 0.92156863f, 0.015686275f, 1}),
                                      Number("_Power", 0.55f), Number("_MoveSpeed", 5), Number("_LargeWidth", 0.003f),
                                      Number("_LittleWidth", 0.0003f), Number("_SkewRadio", 0.2f),
                                      Number("_Lengthlitandlar", 0.1f), Number("_MoveTime", 0), Number("_WidthRate", 1),
                                      Number("_HeightRate", 1), Number("_XOffset", 0), Number("_YOffset", 0)})),
                BlendMode::AlphaBlend, false));
    list.push_back(Blended(Surface(shaders::kEmojiText, kEmojiTextFragment, UIProperties({WhiteTexture("_EmojiTex")})),
                           BlendMode::AlphaBlend, false));
    // The radius is in viewport heights. On a quad that fills a 540 by 960 viewport, 0.5 touches
    // the top and bottom edges, while the sides lie only 0.28 from the centre. The cover goes from
    // clear at 0.5 to full at 0.52.
    list.push_back(
        Blended(Surface(shaders::kCircleSwitch, kCircleSwitchFragment, UIProperties({Number("_Radium", 0.5f)})),
                BlendMode::AlphaBlend, false));
    // The shader works with a signed distance that is negative in the hole. With _Width 0.2 and
    // centre 0.5, a point at x 0.6 level with the centre of a tall enough box gets 0.1 - 0.2 =
    // -0.1 and is clear, while x 0.8 gets 0.1 and stays covered. The default box has no size, so
    // it opens no real hole, and the negative _CheckEdge leaves the edge test off.
    list.push_back(Blended(Surface(shaders::kHighlightMask, kHighlightMaskFragment,
                                   UIProperties({Number("_CenterX", 0.5f),
                                                 Number("_CenterY", 0.5f),
                                                 Number("_Width", 0),
                                                 Number("_Height", 0),
                                                 Number("_Radio", 1),
                                                 Number("_Shape", 1),
                                                 Number("_Radium", 0),
                                                 Number("_CheckEdge", -1),
                                                 {"_Edge", ShaderPropertyType::Vector, {0, 0, 1, 1}}})),
                           BlendMode::AlphaBlend, false));
    // The phase 60 * distance - 30 * time moves ripples outward at half a viewport height per
    // second; a positive _timeFactor would draw them inward. The ring is strongest at _curWaveDis
    // and fades to nothing 0.3 away on either side. With _totalFactor 1 the image shifts by at
    // most 0.01 in texture coordinates.
    list.push_back(Screen(shaders::kWaterWave, kWaterWaveFragment,
                          {WhiteTexture("_MainTex"), Number("_distanceFactor", 60), Number("_timeFactor", -30),
                           Number("_totalFactor", 1), Number("_waveWidth", 0.3f), Number("_curWaveDis", 0)}));
    list.push_back(Screen(shaders::kBlit, kBlitFragment, {WhiteTexture("_MainTex")}));
    return list;
}

} // namespace engine
