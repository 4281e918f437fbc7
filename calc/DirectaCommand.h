#pragma once

#include "Command.h"

namespace cinematica {

// directa CINTURA HOMBRO CODO MUÑECA: forward kinematics of a pose in degrees, the elbow,
// wrist and gripper-base points and the links' tilts; with --tsv, one pose a line of the
// input and one tab-separated row a pose, every number to the bit.
class DirectaCommand : public Command {
  public:
    std::string_view name() const override { return "directa"; }
    std::span<const OptionSpec> options() const override;
    int run(const ArgumentList& args, Console& console) const override;
};

}  // namespace cinematica
