/*
 * Shows a window of debug options with Dear ImGui and hands its triangles to the graphics as an
 * overlay mesh. `MakeAvailable` stores which control toggles it and what makes its options. In the
 * layout phase `Frame` runs the window, turns ImGui's output into the engine's mesh and sets or
 * clears the overlay. The ImGui context and the options are made on opening and kept after a
 * close.
 */
#include "engine/debug/Console.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>

#include <imgui.h>

#include "engine/base/StableSort.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

ImGuiContext* Context(void* context) { return static_cast<ImGuiContext*>(context); }

/// Uncategorised first, then categories in the order they first appear; within one, sorted ones first.
std::vector<ConsoleOption> Ordered(std::vector<ConsoleOption> options) {
    std::map<std::string, int> categoryOrder;
    for (const ConsoleOption& option : options) {
        // A category gets the count of those before it and keeps it, as `emplace` leaves an
        // existing entry alone: "B", "", "A" become 0, -1, 2.
        categoryOrder.emplace(option.Category, option.Category.empty() ? -1 : static_cast<int>(categoryOrder.size()));
    }
    StableSort(options, [&categoryOrder](const ConsoleOption& a, const ConsoleOption& b) {
        const int ca = categoryOrder.at(a.Category);
        const int cb = categoryOrder.at(b.Category);
        if (ca != cb) return ca < cb;
        if (a.Sort.has_value() != b.Sort.has_value()) return a.Sort.has_value();
        // Two without a `Sort` count as equal and stay in the order given.
        return a.Sort.has_value() && *a.Sort < *b.Sort;
    });
    return options;
}

void Show(ConsoleOption& option) {
    // The option's address serves as id, so that two options of the same name don't share their
    // ImGui state.
    ImGui::PushID(&option);
    if (auto* action = std::get_if<ConsoleAction>(&option.Kind)) {
        if (ImGui::Button(option.Name.c_str(), ImVec2(-1, 0)) && action->Run) action->Run();
    } else if (auto* number = std::get_if<ConsoleNumber>(&option.Kind)) {
        int value = number->Read ? number->Read() : 0;
        if (number->Write) {
            // The value is read anew each frame while ImGui holds a half-typed number; with this
            // flag typing is written on Enter, not at each key.
            if (ImGui::InputInt(option.Name.c_str(), &value, 1, 10, ImGuiInputTextFlags_EnterReturnsTrue)) {
                number->Write(value);
            }
        } else {
            ImGui::LabelText(option.Name.c_str(), "%d", value);
        }
    } else if (auto* text = std::get_if<ConsoleText>(&option.Kind)) {
        const std::string value = text->Read ? text->Read() : std::string();
        ImGui::TextDisabled("%s", option.Name.c_str());
        ImGui::Indent();
        // Passed through "%s", so that a percent sign in the text is not read as a format.
        ImGui::TextWrapped("%s", value.c_str());
        ImGui::Unindent();
    }
    ImGui::PopID();
}

}  // namespace

Console::Console(World& world, Input& input, Pointers& pointers, Screen& screen)
    : _world(world), _pointers(pointers), _screen(screen) {
    world.At(Phase::Layout).Add(this, &Console::Frame);
    // Heard as it comes, so that a press and its release within one frame still count.
    input.OnChange.Add(this, &Console::OnControl);
}

Console::~Console() {
    if (_context) ImGui::DestroyContext(Context(_context));
}

void Console::MakeAvailable(DeviceKind device, std::string control,
                            std::function<std::vector<ConsoleOption>()> options) {
    _device = device;
    _control = std::move(control);
    _makeOptions = std::move(options);
}

void Console::Open() {
    if (!_makeOptions || _isOpen) return;
    if (!_context) {
        _context = ImGui::CreateContext();
        ImGui::SetCurrentContext(Context(_context));
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;  // Nothing of the console is kept between runs.
        io.LogFilename = nullptr;
        ImGui::StyleColorsDark();
        ImGui::GetStyle().WindowRounding = 6;
        ImGui::GetStyle().FrameRounding = 4;
        unsigned char* pixels = nullptr;
        int width = 0;
        int height = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
        Bitmap atlas{.Width = width, .Height = height};
        // Copied here, since `ClearTexData` below frees the pixels.
        atlas.Pixels.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
        _font = Texture::FromBitmap(std::move(atlas));
        io.Fonts->SetTexID(_font.get());
        io.Fonts->ClearTexData();
    }
    // A filled list is kept; an empty one is asked for again at the next opening.
    if (_options.empty()) _options = Ordered(_makeOptions());
    _isOpen = true;
}

void Console::Close() {
    _isOpen = false;
    // `Build`, which renews this each frame, no longer runs once closed, so the pointer must be
    // given back here.
    SetCapturesPointer(false);
    _mesh = {};
}

void Console::SetCapturesPointer(bool captures) {
    _capturesPointer = captures;
    _pointers.SetOverOverlay(captures);
}

void Console::OnControl(const ControlChange& change) {
    if (_control.empty() || change.Device != _device || change.Control != _control) return;
    const bool isHeld = change.Value != Vec2(0);
    // Acts on the step from zero to held. A control that goes 0, 0.4, 0.9, 0 toggles once, at 0.4.
    if (isHeld && !_wasHeld && _makeOptions) _isOpen ? Close() : Open();
    _wasHeld = isHeld;
}

void Console::Frame() {
    if (_isOpen) {
        Build();
        Convert();
    }
    if (Graphics* graphics = _world.Services().TryResolve<Graphics>()) {
        graphics->Overlay = _isOpen ? &_mesh : nullptr;
    }
}

void Console::Build() {
    ImGui::SetCurrentContext(Context(_context));
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(_screen.Width), static_cast<float>(_screen.Height));
    // Grows with the width but stays at 1 or more: at a density of 1, a width of 1080 gives 2 and
    // one of 270 gives 1.
    io.FontGlobalScale = std::max(1.0f, _screen.Density * _screen.Width / 540.0f);
    // ImGui needs a step above zero.
    io.DeltaTime = std::max(_world.FrameClock().UnscaledDelta(), 0.001f);
    // ImGui counts from the top left; the screen from the bottom left.
    const Vec2 pointer = _pointers.Position();
    io.MousePos = ImVec2(pointer.x, static_cast<float>(_screen.Height) - pointer.y);
    io.MouseDown[0] = _pointers.IsPressed();

    ImGui::NewFrame();
    const float width = std::min(io.DisplaySize.x - 20, 420.0f * io.FontGlobalScale);
    // Set once, so that the window stays where the user drags it.
    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_Once);
    ImGui::SetNextWindowSize(ImVec2(width, io.DisplaySize.y * 0.6f), ImGuiCond_Once);
    bool keepOpen = true;
    if (ImGui::Begin("Debug console", &keepOpen)) {
        std::string category = "\x01";  // No category is named so.
        bool isShown = true;
        for (ConsoleOption& option : _options) {
            if (option.Category != category) {
                category = option.Category;
                // Holds for the options that follow until the category changes; `Ordered` has put
                // a category's options together, so its header comes once.
                isShown = category.empty() || ImGui::CollapsingHeader(category.c_str(), ImGuiTreeNodeFlags_DefaultOpen);
            }
            if (isShown) Show(option);
        }
    }
    // Must follow `Begin` even when that returned false, as it does for a collapsed window.
    ImGui::End();
    ImGui::Render();
    SetCapturesPointer(io.WantCaptureMouse);
    // Comes after the line above, which would otherwise set the capture again that `Close` gives
    // back.
    if (!keepOpen) Close();
}

void Console::Convert() {
    _mesh.Vertices.clear();
    _mesh.Indices.clear();
    _mesh.Draws.clear();
    // `Build` may just have closed the console; the mesh then stays empty.
    if (!_isOpen) return;
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;
    const float height = static_cast<float>(_screen.Height);
    for (int list = 0; list < data->CmdListsCount; ++list) {
        const ImDrawList& commands = *data->CmdLists[list];
        // ImGui's indices count within their own list, but all lists share one vertex array here:
        // with 100 vertices before it, index 3 becomes 103.
        const auto base = static_cast<std::uint32_t>(_mesh.Vertices.size());
        for (const ImDrawVert& vertex : commands.VtxBuffer) {
            const ImU32 c = vertex.col;  // RGBA packed from the low byte up
            _mesh.Vertices.push_back(
                {.Position = Vec2(vertex.pos.x, height - vertex.pos.y),
                 .Uv = Vec2(vertex.uv.x, vertex.uv.y),
                 .Tint = Color32{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(c >> 8),
                                 static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 24)}});
        }
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            // A callback command carries no triangles to copy.
            if (command.UserCallback || command.ElemCount == 0) continue;
            CanvasDraw draw;
            draw.Image = _font;
            // ImGui's clip is left, top, right, bottom; turning y over makes its bottom the lower
            // corner. At a height of 1000, 100 to 300 from the top becomes 700 to 900.
            draw.Clip = {Vec2(command.ClipRect.x, height - command.ClipRect.w),
                         Vec2(command.ClipRect.z, height - command.ClipRect.y)};
            draw.FirstIndex = static_cast<std::uint32_t>(_mesh.Indices.size());
            draw.IndexCount = command.ElemCount;
            for (unsigned i = 0; i < command.ElemCount; ++i) {
                _mesh.Indices.push_back(base + command.VtxOffset + commands.IdxBuffer[command.IdxOffset + i]);
            }
            _mesh.Draws.push_back(std::move(draw));
        }
    }
}

}  // namespace Engine
