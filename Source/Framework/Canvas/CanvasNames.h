#pragma once
// The texts of the interface and canvas type names. Canvases compare interned names built from
// these texts (see CanvasName).

namespace Graphics::CanvasNames
{

inline constexpr const char* kICanvas = "ICanvas";
inline constexpr const char* kIScreen = "IScreen";
inline constexpr const char* kIQuadDrawingCanvas = "IQuadDrawingCanvas";
inline constexpr const char* kILineDrawingCanvas = "ILineDrawingCanvas";
inline constexpr const char* kIPixelSettingCanvas = "IPixelSettingCanvas";
inline constexpr const char* kIEllipseDrawingCanvas = "IEllipseDrawingCanvas";
inline constexpr const char* kITextDrawingCanvas = "ITextDrawingCanvas";
inline constexpr const char* kISpriteDrawingCanvas = "ISpriteDrawingCanvas";

inline constexpr const char* kScreenCanvas2d = "ScreenCanvas2d";
inline constexpr const char* kScreenCanvasD3D = "ScreenCanvasD3D";
inline constexpr const char* kImageCanvas = "ImageCanvas";
inline constexpr const char* kSubCanvas = "SubCanvas";

} // namespace Graphics::CanvasNames
