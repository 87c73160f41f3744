#!/usr/bin/env python3
"""Train Halvmark's evaluation network and write it as a TBNN weights file.

Reads the lines "FEN | score | result" that `halvmark-bench generate` writes (score in
centipawns and result 1.0/0.5/0.0, both from White's view) and trains the network the engine
evaluates: 768 piece-square inputs per perspective, one hidden layer of 256 (or 512) neurons
shared by both perspectives, clipped to 0..1, and one linear output over the side to move's
half followed by the other side's half.

Objective: the network's value v (centipawns, side to move's view) is compared in win
probability space,

    loss = mean((sigmoid(v / K) - target)^2)
    target = (1 - wdl) * sigmoid(score / K) + wdl * result

with score and result turned to the side to move's view. K is --scale, wdl is --wdl.

Quantisation (the engine's integer arithmetic): feature weights and bias x 255, output
weights x 64, output bias x 255 x 64, value = (sum + bias) x 400 / 16320. The float network
therefore works in units where an activation of 1 is 255 and the output 1 is 400 cp. Output
weights are kept within +-127/64 so the quantised dot product stays far inside 32 bits.

After training, the network is written and a held-out set of positions is evaluated with the
trainer's own integer arithmetic; with --engine, the same positions go through
`halvmark-bench nnue-eval`, and every value must agree to the last unit.

Hyper-parameters (defaults): --epochs 10, --batch-size 16384, --lr 0.001 (Adam, betas 0.9 and
0.999), the learning rate multiplied by --lr-decay 0.3 at 50 %, 75 % and 90 % of the epochs,
--mirror 1 (each batch mirrors a random half of its positions left to right: the value of a
position barely depends on the side of the board, and castling rights are no input), --quantised-epochs 2 (the last epochs see the weights and activations rounded to the engine's
integer grid, gradients passing through the rounding), --wdl 0.3, --scale 400, --hidden 256, --validation 0.02 (the last lines after a seeded
shuffle), --seed 1, initial feature weights uniform in +-1/sqrt(32), output weights uniform in
+-1/sqrt(2H), biases 0.

--init FILE starts from a previous generation's weights instead (a network file of the same
hidden size, its integers turned back into the float units above): a next generation can be
trained further on new data, typically with a smaller --lr. Note that the float network then
reports a larger quantisation gap than the rounded one it is judged by: Adam moves every weight
by about --lr a step, well below the engine's grid of 1/255 and 1/64, until the steps add up.
"""

import argparse
import multiprocessing
import os
import random
import struct
import subprocess
import sys
import time

import numpy as np
import torch

INPUTS = 768
PAD = INPUTS  # an always-zero row for unused feature slots
SLOTS = 32
QA = 255
QB = 64
OUTPUT_SCALE = 400
PIECES = "pnbrqk"


def feature_index(perspective, color, piece_type, square):
    """The engine's feature index: own pieces 0..383, the opponent's 384..767, Black mirrored."""
    return (0 if color == perspective else 384) + 64 * piece_type + (
        square if perspective == 0 else square ^ 56)


def parse_fen(fen):
    """(pieces, side to move) of a FEN; pieces are (color, type, square), a1 = 0."""
    fields = fen.split()
    if len(fields) < 2 or fields[1] not in ("w", "b"):
        raise ValueError("bad FEN: " + fen)
    pieces = []
    rank = 7
    file = 0
    for c in fields[0]:
        if c == "/":
            rank -= 1
            file = 0
        elif c.isdigit():
            file += int(c)
        else:
            color = 0 if c.isupper() else 1
            pieces.append((color, PIECES.index(c.lower()), rank * 8 + file))
            file += 1
    if len(pieces) > SLOTS:
        raise ValueError("more than 32 pieces: " + fen)
    return pieces, 0 if fields[1] == "w" else 1


def features(pieces, side):
    """Feature slots of both perspectives (side to move first), padded to 32."""
    us = [feature_index(side, c, t, s) for c, t, s in pieces]
    them = [feature_index(1 - side, c, t, s) for c, t, s in pieces]
    pad = [PAD] * (SLOTS - len(pieces))
    return us + pad, them + pad


def parse_line(line):
    parts = line.rstrip("\n").split(" | ")
    if len(parts) != 3:
        return None
    try:
        pieces, side = parse_fen(parts[0])
        score = int(parts[1])
        result = float(parts[2])
    except ValueError:
        return None
    us, them = features(pieces, side)
    if side == 1:
        score, result = -score, 1.0 - result
    return us, them, max(-32000, min(32000, score)), result, parts[0]


def parse_chunk(lines):
    us, them, scores, results, fens = [], [], [], [], []
    for line in lines:
        parsed = parse_line(line)
        if parsed is None:
            continue
        us.append(parsed[0])
        them.append(parsed[1])
        scores.append(parsed[2])
        results.append(parsed[3])
        fens.append(parsed[4])
    return (np.array(us, dtype=np.int16).reshape(-1, SLOTS),
            np.array(them, dtype=np.int16).reshape(-1, SLOTS),
            np.array(scores, dtype=np.float32),
            np.array(results, dtype=np.float32), fens)


def read_data(paths, limit, workers):
    lines = []
    for path in paths:
        with open(path, encoding="utf-8") as f:
            for line in f:
                lines.append(line)
                if limit and len(lines) >= limit:
                    break
    chunk = 50000
    chunks = [lines[i:i + chunk] for i in range(0, len(lines), chunk)]
    if workers > 1 and len(chunks) > 1:
        with multiprocessing.Pool(workers) as pool:
            parts = pool.map(parse_chunk, chunks)
    else:
        parts = [parse_chunk(c) for c in chunks]
    if not parts:
        parts = [parse_chunk([])]
    skipped = len(lines) - sum(len(p[2]) for p in parts)
    return (np.concatenate([p[0] for p in parts]), np.concatenate([p[1] for p in parts]),
            np.concatenate([p[2] for p in parts]), np.concatenate([p[3] for p in parts]),
            [fen for p in parts for fen in p[4]], skipped)


class Network(torch.nn.Module):
    def __init__(self, hidden):
        super().__init__()
        self.hidden = hidden
        # Row PAD stands for an unused slot and is kept at zero (clip), which is cheaper than
        # the padding_idx argument.
        self.features = torch.nn.EmbeddingBag(INPUTS + 1, hidden, mode="sum")
        self.feature_bias = torch.nn.Parameter(torch.zeros(hidden))
        self.output = torch.nn.Linear(2 * hidden, 1)
        with torch.no_grad():
            bound = 1.0 / SLOTS ** 0.5
            self.features.weight.uniform_(-bound, bound)
            self.features.weight[PAD].zero_()
            bound = 1.0 / (2 * hidden) ** 0.5
            self.output.weight.uniform_(-bound, bound)
            self.output.bias.zero_()

    def forward(self, us, them, quantised=False):
        weight, bias = self.features.weight, self.feature_bias
        output_weight, output_bias = self.output.weight, self.output.bias
        if quantised:
            weight, bias = fake_quantise(weight, QA), fake_quantise(bias, QA)
            output_weight = fake_quantise(output_weight, QB)
            output_bias = fake_quantise(output_bias, QA * QB)
        rows = torch.nn.functional.embedding_bag(torch.cat([us, them]), weight, mode="sum")
        both = torch.clamp(rows + bias, 0.0, 1.0)
        if quantised:
            both = fake_quantise(both, QA)
        a, b = both.split(len(us))
        joined = torch.cat([a, b], dim=1)
        return torch.nn.functional.linear(joined, output_weight, output_bias).squeeze(1) * OUTPUT_SCALE

    def clip(self):
        with torch.no_grad():
            self.features.weight[PAD].zero_()
            limit = 127.0 / QB
            self.output.weight.clamp_(-limit, limit)


def fake_quantise(values, scale):
    """Rounded to the integer grid in the forward pass; the gradient passes unchanged."""
    return values + (torch.round(values * scale) / scale - values).detach()


def quantise(net):
    """The integer weights the engine uses, as numpy arrays."""
    with torch.no_grad():
        feature_weights = np.rint(net.features.weight[:INPUTS].numpy() * QA)
        feature_bias = np.rint(net.feature_bias.numpy() * QA)
        output_weights = np.rint(net.output.weight[0].numpy() * QB)
        output_bias = int(round(float(net.output.bias[0]) * QA * QB))
    for name, values in (("feature weights", feature_weights), ("feature bias", feature_bias),
                         ("output weights", output_weights)):
        if values.min() < -32768 or values.max() > 32767:
            raise SystemExit(f"{name} leave the 16-bit range; train with a smaller --lr")
    return (feature_weights.astype(np.int16), feature_bias.astype(np.int16),
            output_weights.astype(np.int16), output_bias)


def write_tbnn(path, hidden, quantised):
    feature_weights, feature_bias, output_weights, output_bias = quantised
    with open(path, "wb") as f:
        f.write(b"TBNN")
        f.write(struct.pack("<II", 1, hidden))
        f.write(feature_weights.astype("<i2").tobytes())
        f.write(feature_bias.astype("<i2").tobytes())
        f.write(output_weights.astype("<i2").tobytes())
        f.write(struct.pack("<i", output_bias))
    expected = 1542 * hidden + 16
    if os.path.getsize(path) != expected:
        raise SystemExit(f"{path}: wrote {os.path.getsize(path)} bytes instead of {expected}")


def read_tbnn(path, hidden):
    """A TBNN file's weights turned back into the float network's units, to train on from."""
    data = open(path, "rb").read()
    if len(data) < 12 or data[:4] != b"TBNN":
        raise SystemExit(f"{path}: not a TBNN weights file")
    version, size = struct.unpack_from("<II", data, 4)
    if version != 1 or size != hidden or len(data) != 1542 * hidden + 16:
        raise SystemExit(f"{path}: not a TBNN weights file of version 1 with {hidden} hidden neurons")
    offset = 12
    def take(count):
        nonlocal offset
        values = np.frombuffer(data, dtype="<i2", count=count, offset=offset).astype(np.float32)
        offset += 2 * count
        return values
    feature_weights = take(INPUTS * hidden).reshape(INPUTS, hidden) / QA
    feature_bias = take(hidden) / QA
    output_weights = take(2 * hidden) / QB
    (output_bias,) = struct.unpack_from("<i", data, offset)
    return feature_weights, feature_bias, output_weights, output_bias / (QA * QB)


def wrap16(values):
    return ((values.astype(np.int64) + 32768) % 65536 - 32768)


def quantised_eval(quantised, us, them):
    """The engine's integer evaluation (side to move's view) of feature slot rows."""
    feature_weights, feature_bias, output_weights, output_bias = quantised
    hidden = feature_bias.shape[0]
    rows = np.vstack([feature_weights.astype(np.int64), np.zeros((1, hidden), np.int64)])
    values = []
    for u, t in zip(us, them):
        acc_us = wrap16(feature_bias.astype(np.int64) + rows[u.astype(np.int64)].sum(axis=0))
        acc_them = wrap16(feature_bias.astype(np.int64) + rows[t.astype(np.int64)].sum(axis=0))
        total = int(np.clip(acc_us, 0, 255) @ output_weights[:hidden].astype(np.int64) +
                    np.clip(acc_them, 0, 255) @ output_weights[hidden:].astype(np.int64))
        v = total + output_bias
        # Integer division truncating toward zero, as the engine divides.
        values.append(abs(v * 400) // 16320 * (1 if v >= 0 else -1))
    return values


def engine_eval(engine, network_path, fens):
    answer = subprocess.run([engine, "nnue-eval", "--network", network_path],
                            input="".join(f + "\n" for f in fens), capture_output=True,
                            text=True, check=False)
    if answer.returncode != 0:
        raise SystemExit(f"{engine} nnue-eval failed: {answer.stderr.strip()}")
    values = []
    for line in answer.stdout.splitlines():
        if not line.startswith("eval="):
            raise SystemExit(f"{engine} nnue-eval: {line}")
        values.append(int(line[len("eval="):]))
    return values


def mirrored(us, them, generator):
    """Half of the rows, chosen at random, with the board mirrored left to right (file a <-> h)."""
    flip = (torch.rand(len(us), generator=generator) < 0.5).unsqueeze(1)
    def mirror(rows):
        return torch.where(flip & (rows != PAD), rows ^ 7, rows)
    return mirror(us), mirror(them)


def batches(count, size, generator):
    order = torch.randperm(count, generator=generator)
    for start in range(0, count, size):
        yield order[start:start + size]


def evaluate_loss(net, data, indices, args):
    us, them, target = data
    total = 0.0
    with torch.no_grad():
        for start in range(0, len(indices), args.batch_size):
            chosen = indices[start:start + args.batch_size]
            value = net(us[chosen], them[chosen], quantised=True)
            total += float(((torch.sigmoid(value / args.scale) - target[chosen]) ** 2).sum())
    return total / max(len(indices), 1)


def main():
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("data", nargs="+", help="files of 'FEN | score | result' lines")
    parser.add_argument("--output", required=True, help="the TBNN file to write")
    parser.add_argument("--hidden", type=int, default=256, choices=(256, 512))
    parser.add_argument("--epochs", type=int, default=10)
    parser.add_argument("--steps", type=int, default=0,
                        help="stop after this many batches in all (0: no limit)")
    parser.add_argument("--batch-size", type=int, default=16384)
    parser.add_argument("--lr", type=float, default=0.001)
    parser.add_argument("--lr-decay", type=float, default=0.3)
    parser.add_argument("--quantised-epochs", type=int, default=2,
                        help="last epochs trained on the rounded weights the engine uses")
    parser.add_argument("--wdl", type=float, default=0.3,
                        help="weight of the game result in the target (the rest is the score)")
    parser.add_argument("--scale", type=float, default=400.0,
                        help="centipawns that sigmoid maps to a win probability of 0.73")
    parser.add_argument("--mirror", type=int, default=1, choices=(0, 1),
                        help="1: each batch mirrors half its positions left to right")
    parser.add_argument("--validation", type=float, default=0.02)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--limit", type=int, default=0, help="read at most this many lines")
    parser.add_argument("--threads", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--check", type=int, default=500,
                        help="held-out positions checked against the engine")
    parser.add_argument("--engine", help="halvmark-bench, for the final check")
    parser.add_argument("--init", help="a TBNN file whose weights training starts from "
                        "(a previous generation) instead of random ones")
    args = parser.parse_args()

    random.seed(args.seed)
    np.random.seed(args.seed)
    torch.manual_seed(args.seed)
    torch.set_num_threads(max(args.threads, 1))

    started = time.time()
    us, them, scores, results, fens, skipped = read_data(args.data, args.limit, args.threads)
    count = len(scores)
    print(f"positions={count} skipped={skipped} read_seconds={time.time() - started:.1f}",
          flush=True)
    if count < 2:
        raise SystemExit("not enough positions")

    target = ((1.0 - args.wdl) * torch.sigmoid(torch.from_numpy(scores) / args.scale) +
              args.wdl * torch.from_numpy(results))
    data = (torch.from_numpy(us.astype(np.int64)), torch.from_numpy(them.astype(np.int64)),
            target)

    generator = torch.Generator().manual_seed(args.seed)
    order = torch.randperm(count, generator=generator)
    held = max(1, int(count * args.validation))
    validation = order[count - held:]
    training = order[:count - held]

    net = Network(args.hidden)
    if args.init:
        feature_weights, feature_bias, output_weights, output_bias = read_tbnn(args.init,
                                                                               args.hidden)
        with torch.no_grad():
            net.features.weight[:INPUTS] = torch.from_numpy(feature_weights)
            net.feature_bias.copy_(torch.from_numpy(feature_bias))
            net.output.weight[0] = torch.from_numpy(output_weights)
            net.output.bias.fill_(output_bias)
        print(f"init={args.init} validation_loss={evaluate_loss(net, data, validation, args):.6f}",
              flush=True)
    optimiser = torch.optim.Adam(net.parameters(), lr=args.lr)
    milestones = sorted({max(1, int(args.epochs * f)) for f in (0.5, 0.75, 0.9)})
    schedule = torch.optim.lr_scheduler.MultiStepLR(optimiser, milestones, gamma=args.lr_decay)

    steps = 0
    for epoch in range(1, args.epochs + 1):
        epoch_started = time.time()
        qat = epoch > args.epochs - args.quantised_epochs
        net.train()
        total, seen = 0.0, 0
        for chosen in batches(len(training), args.batch_size, generator):
            chosen = training[chosen]
            us_rows, them_rows = data[0][chosen], data[1][chosen]
            if args.mirror:
                us_rows, them_rows = mirrored(us_rows, them_rows, generator)
            value = net(us_rows, them_rows, quantised=qat)
            loss = ((torch.sigmoid(value / args.scale) - data[2][chosen]) ** 2).mean()
            optimiser.zero_grad()
            loss.backward()
            optimiser.step()
            net.clip()
            total += float(loss) * len(chosen)
            seen += len(chosen)
            steps += 1
            if args.steps and steps >= args.steps:
                break
        schedule.step()
        net.eval()
        print(f"epoch={epoch} train_loss={total / max(seen, 1):.6f} "
              f"validation_loss={evaluate_loss(net, data, validation, args):.6f} "
              f"lr={optimiser.param_groups[0]['lr']:.6f} "
              f"seconds={time.time() - epoch_started:.1f}", flush=True)
        if args.steps and steps >= args.steps:
            break

    quantised = quantise(net)
    write_tbnn(args.output, args.hidden, quantised)
    print(f"wrote={args.output} bytes={os.path.getsize(args.output)}", flush=True)

    checked = validation[:args.check].numpy()
    ours = quantised_eval(quantised, us[checked], them[checked])
    with torch.no_grad():
        floats = net(data[0][checked], data[1][checked]).numpy()
        rounded = net(data[0][checked], data[1][checked], quantised=True).numpy()
    # What rounding moves the float network, and whether the rounded forward pass trained on
    # in the last epochs is the engine's arithmetic (it differs only by the final truncation).
    print(f"quantisation_mean_abs_cp={np.abs(floats - np.array(ours)).mean():.2f} "
          f"rounded_forward_max_abs_cp={np.abs(rounded - np.array(ours)).max():.2f}", flush=True)
    if args.engine:
        theirs = engine_eval(args.engine, args.output, [fens[i] for i in checked])
        mismatches = [(fens[i], a, b) for i, a, b in zip(checked, ours, theirs) if a != b]
        if len(theirs) != len(ours) or mismatches:
            for fen, a, b in mismatches[:10]:
                print(f"mismatch fen=\"{fen}\" trainer={a} engine={b}", file=sys.stderr)
            raise SystemExit(f"the engine disagrees on {len(mismatches)} of {len(ours)} positions")
        print(f"check_positions={len(ours)} engine_agrees=yes", flush=True)


if __name__ == "__main__":
    main()
