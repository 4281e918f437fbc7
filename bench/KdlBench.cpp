// The peer: Orocos KDL's Levenberg-Marquardt position solver on the same arm and the
// same reachable targets as our search.
//
// The chain matches our geometry in the scene frame (x, y on the floor, z up, shoulder at
// the origin): the waist turns about z, from +y towards +x (so KDL's RotZ runs with scale
// -1); shoulder, elbow and wrist turn about the horizontal x axis, from +y towards +z;
// the links are 12, 10 and 8 long along y. The weights L = [1,1,1,0,0,0] ask for the
// position only. Every solve starts from the middle of the ranges our search scans:
// waist 0, shoulder 82.5, elbow -60, wrist -17.5 degrees. (From the home pose the target
// (18, 0, 12) would already be met and KDL would return without a single iteration.)

#include <benchmark/benchmark.h>

#include <cmath>
#include <kdl/chain.hpp>
#include <kdl/chainfksolverpos_recursive.hpp>
#include <kdl/chainiksolverpos_lma.hpp>
#include <kdl/frames.hpp>
#include <kdl/jntarray.hpp>

#include "BenchTargets.h"
#include "ForwardKinematics.h"

namespace cinematica::bench {

namespace {

KDL::Chain armChain() {
    KDL::Chain chain;
    chain.addSegment(KDL::Segment(KDL::Joint(KDL::Joint::RotZ, -1), KDL::Frame::Identity()));
    chain.addSegment(KDL::Segment(KDL::Joint(KDL::Joint::RotX), KDL::Frame(KDL::Vector(0, 12, 0))));
    chain.addSegment(KDL::Segment(KDL::Joint(KDL::Joint::RotX), KDL::Frame(KDL::Vector(0, 10, 0))));
    chain.addSegment(KDL::Segment(KDL::Joint(KDL::Joint::RotX), KDL::Frame(KDL::Vector(0, 8, 0))));
    return chain;
}

KDL::JntArray startPose() {
    constexpr double kDegree = 3.1416 / 180;
    KDL::JntArray q(4);
    q(0) = 0;
    q(1) = 82.5 * kDegree;
    q(2) = -60 * kDegree;
    q(3) = -17.5 * kDegree;
    return q;
}

// The inverse screen's x runs along the scene's y axis and its y along the scene's x.
KDL::Vector sceneGoal(double x, double y, double z) {
    return KDL::Vector(y, x, z);
}

void kdlLma(benchmark::State& state, Target t) {
    const KDL::Chain chain = armChain();
    Eigen::Matrix<double, 6, 1> weights;
    weights << 1, 1, 1, 0, 0, 0;
    KDL::ChainIkSolverPos_LMA solver(chain, weights);
    KDL::ChainFkSolverPos_recursive forward(chain);
    const KDL::JntArray start = startPose();
    KDL::JntArray q(4);

    // The chain must be our arm: same gripper base for a pose away from any symmetry.
    KDL::JntArray pose(4);
    pose(0) = 0.5236, pose(1) = 1.0472, pose(2) = -0.7854, pose(3) = 0.3491;
    KDL::Frame end;
    forward.JntToCart(pose, end);
    const JointPositions ours = CalcularArticulaciones(pose(0), pose(1), pose(2), pose(3));
    if ((end.p - KDL::Vector(ours.Tx, ours.Ty, ours.Tz)).Norm() > 1e-4) {
        state.SkipWithError("KDL's chain is not our arm");
        return;
    }

    // Check once that the solver really reaches the target, so that the time is that of
    // a successful solve.
    const KDL::Vector goal = sceneGoal(t.x, t.y, t.z);
    if (solver.CartToJnt(start, KDL::Frame(goal), q) < 0) {
        state.SkipWithError("KDL did not converge");
        return;
    }
    KDL::Frame reached;
    forward.JntToCart(q, reached);
    if ((reached.p - goal).Norm() > 1e-2) {
        state.SkipWithError("KDL's answer misses the target");
        return;
    }

    volatile double vx = t.x, vy = t.y, vz = t.z;
    for (auto _ : state) {
        const int status = solver.CartToJnt(start, KDL::Frame(sceneGoal(vx, vy, vz)), q);
        benchmark::DoNotOptimize(status);
    }
    state.counters["iterations_per_solve"] = solver.lastNrOfIter;
}

const bool registered = [] {
    for (const Target& t : kReachable) {
        benchmark::RegisterBenchmark(("kdl_lma/reach " + t.name()).c_str(), kdlLma, t);
    }
    return true;
}();

}  // namespace

}  // namespace cinematica::bench
