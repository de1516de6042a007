/*
 * Writes node names, texture use and object counts to the log; `printTexture` and `printMemory`
 * both build on `printPicMemory`.
 */
#include "ui/debug_print.h"

#include "base/log.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"

namespace pemo {

void printNodes(const Node& root) {
  root.visitAll([](const Node& node) {
    node.log().print("node name:{}", node.name());
    return false;
  });
}

void printTexture(Stage& stage) {
  stage.log().print("======= 纹理信息 =======");
  printPicMemory(stage);
}

void printPicMemory(Stage& stage) {
  // Being a double, it keeps the fraction in the division: 1,572,864 bytes print as 1.50 MB.
  constexpr double kMegabyte = 1024 * 1024;
  const Renderer& renderer = stage.renderer();
  stage.log().print("纹理数:{} 纹理占用内存:{:.2f} MB", renderer.textureCount(),
                    renderer.textureBytes() / kMegabyte);
}

void printMemory(Stage& stage) {
  printPicMemory(stage);
  stage.log().print("nodes:{} jobs:{}", stage.nodeCount(), stage.scheduler().jobCount());
}

}  // namespace pemo
