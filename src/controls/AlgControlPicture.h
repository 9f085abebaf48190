#pragma once
// The editor's algorithm diagram: the picture GG (440 x 82) of one algorithm model (AlgControl)
// with the two algorithm inputs entering at the left edge, the captioned boxes of the DSP blocks,
// the wires between them drawn as stretched pipe pictures, and the output's stubs at the right
// edge. A plain object: it draws into its own picture, which the algorithm canvas (AlgClass)
// shows. An algorithm whose grouping or kinds are outside their codings is drawn as "Unknown
// algorithm", never as a guess.
#include "controls/AlgPipeDrawing.h"

#include <QImage>

#include <array>
#include <string>

class AlgControl;
class QPainter;

class AlgControlPicture : public AlgPipeDrawing {
public:
    AlgControlPicture();

    // The geometry and a cleared picture (every pixel the background).
    void Initialize();
    // Repaints GG from the fields and captions held here.
    void SetAlg();
    // Takes the model's algorithm and captions (its joined blocks' outputs read as none) and
    // repaints.
    void SetAlg(const AlgControl& model);

    QImage GG;
    std::array<std::string, 4> Caption{};
    // Why the algorithm held is not drawn (empty when it is).
    const std::string& problem() const { return problem_; }

    static constexpr uint32_t kBackground = 0x0B0B0B;
    static constexpr uint32_t kCaption = 0xFFFFFF;

    // The bundle pictures of the diagram, drawn once on first use: "PipeH.bmp" (stretched to any
    // width, 3 high), "PipeV.bmp" (drawn 3 wide), "AlgBoxLeft.bmp", "AlgBoxMid.bmp" (70 wide) and
    // "AlgBoxRight.bmp" (4 wide), all 22 high. An unknown name gives a null picture.
    static const QImage& bundlePicture(const std::string& name);

    // Shows the editor's model (Alg_Fun_Module::AlgCnt) in every algorithm canvas.
    static void installDiagram();

protected:
    void drawPipe(QPainter& painter, bool horizontal, const QRectF& r) override;
    void MakeBox(Int first, Int extra) override;
    Int pipeHeight() const override;

private:
    std::string problem_;
};
